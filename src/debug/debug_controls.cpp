// The debug panel's switch, and its controls that leave it open.
#include "debug/debug_controller.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/text.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/levels/level_controller.h"
#include "ui/buttons/corvane_toggle.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar {
namespace {

using Gameplay::GameplayController;
using Gameplay::LevelController;

// How far a long press of the next or previous button jumps, where a tap moves by 1.
constexpr int LongPressLevels = 50;

}  // namespace

/// Opens and closes the panel; the board takes no taps while it is open.
class DebugActionsToggle : public CorvaneToggleButton {
  PELLMAR_CLASS(DebugActionsToggle, CorvaneToggleButton)

  void OnEnable() override {
    Base::OnEnable();
    // Two things close the panel: a tab being shown and a tool having run. `ActionTriggered` comes
    // after `Execute`, so the tool has started its work by then.
    const auto close = [this] { SetIsOnWithoutNotify(false); };
    Listen(TabController::TabShowing, close);
    Listen(Services::DebugController::Instance()->OnActionTriggered, close);
  }

  void StateChanged(bool state, bool notify) override {
    Base::StateChanged(state, notify);
    Panel->SetActive(state);
    // The panel follows the switch on every tab, but input is touched only in gameplay, so opening
    // the panel from a menu locks nothing.
    if (!LevelController::Instance()->IsGameplay()) return;
    state ? GameplayController::Instance()->LockInput() : GameplayController::Instance()->UnlockInput();
  }

  Ref<Node> Panel;

  PELLMAR_FIELDS(Panel)
};

class NextLevelButton : public CorvaneButton {
  PELLMAR_CLASS(NextLevelButton, CorvaneButton)

  void OnButtonClick() override {
    Base::OnButtonClick();
    LevelController::Instance()->LoadNextLevel(1);
  }
  void OnLongButtonClick() override {
    Base::OnLongButtonClick();
    LevelController::Instance()->LoadNextLevel(LongPressLevels);
  }
};

class PreviousLevelButton : public CorvaneButton {
  PELLMAR_CLASS(PreviousLevelButton, CorvaneButton)

  void OnButtonClick() override {
    Base::OnButtonClick();
    LevelController::Instance()->LoadPreviousLevel(1);
  }
  void OnLongButtonClick() override {
    Base::OnLongButtonClick();
    LevelController::Instance()->LoadPreviousLevel(LongPressLevels);
  }
};

class ToggleShadows : public Component {
  PELLMAR_CLASS(ToggleShadows, Component)

  void OnClick() { ToggleShadow(); }

  void ToggleShadow() {
    IsShadowEnabled = !IsShadowEnabled;
    // The swap keeps the softness that is not in use. With 0.8 on the light, the first click puts
    // 0 there and stores 0.8, and the second brings 0.8 back.
    std::swap(directinalLight->ShadowSoftness, other_softness_);
    // The label names what the next click will do, not the present state.
    text->SetText(IsShadowEnabled ? "Disable" : "Enable");
    for (const Ref<Gameplay::Item>& item : GameplayController::Instance()->ItemsOnBoard()) {
      // An item without a mesh renderer among its children is passed over.
      if (const Ref<MeshRenderer> mesh = item->GetInChildren<MeshRenderer>()) mesh->CastShadows = IsShadowEnabled;
    }
  }

  /// The camera whose key light casts the shadows.
  Ref<Camera> directinalLight;
  Ref<Text> text;
  // Has to match how the scene starts, because the first click flips it to false.
  bool IsShadowEnabled = true;
  float other_softness_ = 0;

  PELLMAR_FIELDS(directinalLight, text)
  PELLMAR_OPERATIONS(OnClick)
};

PELLMAR_REGISTER(DebugActionsToggle)
PELLMAR_REGISTER(NextLevelButton)
PELLMAR_REGISTER(PreviousLevelButton)
PELLMAR_REGISTER(ToggleShadows)

}  // namespace Pellmar
