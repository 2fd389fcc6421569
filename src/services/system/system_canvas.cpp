/*
 * Keeps the screens of outside services on a foreground canvas with a very high sorting order,
 * fades them in and out, and gives the back key to the topmost open one before the components
 * update. Open screens are read from the canvas's children whenever the key is pressed, so no
 * separate list has to be kept in step.
 */
#include "services/system/system_canvas.h"

#include "engine/canvas/canvas.h"
#include "engine/tween/tween.h"

namespace Pellmar::SystemUI {
namespace {

constexpr float FadeSeconds = 0.2F;
constexpr int AboveEverything = 30000;

/// Before any component's update, so that the game never sees the key.
const FrameHook BackKeyHook(Phase::Services, [] {
  if (!Input::WasPressed(Key::Back)) return;
  const std::vector<Ref<SystemScreen>> screens = SystemCanvas::OpenScreens();
  if (screens.empty()) return;
  Input::Consume(Key::Back);
  screens.back()->OnBack();
});

}  // namespace

void SystemScreen::Close() {
  // A second call does nothing. The flag drops before the fade, so a back press during it already
  // goes to the screen beneath.
  if (!std::exchange(open_, false)) return;
  const Ref<CanvasGroup> group = GetNode().GetOrAdd<CanvasGroup>();
  group->Interactable = false;
  Tweens::Kill(group);
  Tweens::Fade(group, 0, FadeSeconds).Unscaled().OnComplete([node = Ref(&GetNode())] { node->Destroy(); });
}

void SystemCanvas::OnCreate() {
  Base::OnCreate();
  const Ref<Canvas> canvas = GetNode().Add<Canvas>();
  canvas->SortingLayer = SortingLayer::Foreground;
  canvas->SortingOrder = AboveEverything;
  canvas->IgnoresRestriction = true;
}

void SystemCanvas::FadeIn(Node& node) {
  const Ref<CanvasGroup> group = node.GetOrAdd<CanvasGroup>();
  group->Alpha = 0;
  Tweens::Fade(group, 1, FadeSeconds).Unscaled();
}

std::vector<Ref<SystemScreen>> SystemCanvas::OpenScreens() {
  std::vector<Ref<SystemScreen>> screens = Instance()->GetAllInChildren<SystemScreen>();
  std::erase_if(screens, [](const Ref<SystemScreen>& screen) { return !screen->IsOpen(); });
  return screens;
}

PELLMAR_REGISTER(SystemScreen)
PELLMAR_REGISTER(SystemCanvas)

}  // namespace Pellmar::SystemUI
