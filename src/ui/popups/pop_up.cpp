/*
 * Runs a popup from enabling to deactivation. `OnEnable` resets the state, connects the close
 * buttons and the back key, and unlocks input. `Close` only locks input and starts the hiding
 * animations; the popup stays active until `Closed` runs.
 */
#include "ui/popups/pop_up.h"

#include "audio/audio_manager.h"
#include "engine/canvas/layout.h"
#include "ui/input/system_back.h"
#include "ui/popups/pop_up_buttons.h"
#include "ui/popups/pop_up_type.h"

namespace CorvaneGames::UI::PopUps {

PopUp::PopUp() : Type(PopUpType::ByName) {}

void PopUp::OnCreate() {
  PopUpAnimator = Get<Animator>();
  if (const Ref<Node> overlay = GetNode().Find("Black_Overlay")) BackgroundAnimator = overlay->Get<Animator>();
}

void PopUp::OnEnable() {
  // Without this reset a popup enabled a second time would still count as closing, and `Close`
  // would return at once.
  VirtuallyClosed = closing_ = uncovered_ = false;
  for (const auto& button : GetAllInChildren<PopUpCloseButton>(Search::All))
    Listen(button->OnClicked, &PopUp::CloseClicked);
  Listen(Get<SystemBackHandler>()->OnSystemBack, &PopUp::OnSystemBackHandler);
  // Set at each enabling, so a popup that refuses the back key must clear it again afterwards.
  SystemBackButton = true;
  if (BackgroundAnimator) BackgroundAnimator->Play("BGFadeIn");
  InputLocked(false);
  RebuildLayout();
}

bool PopUp::CoversThoseBehind() const {
  return BackgroundAnimator && IsActiveAndEnabled() && !closing_ && !uncovered_ && !VirtuallyClosed;
}

void PopUp::InputLocked(bool locked) {
  // The back key does not go through the canvas group, so its handler relies on this flag.
  InputEnabled = !locked;
  CanvasGroup()->Interactable = !locked;
}

void PopUp::Close() {
  // Repeated calls end here, so the animations start once.
  if (std::exchange(closing_, true)) return;
  InputLocked(true);
  if (PopUpAnimator) PopUpAnimator->SetTrigger("Hide");
  if (BackgroundAnimator) BackgroundAnimator->Play("BGFadeOut");
}

void PopUp::CloseClicked() {
  if (InputEnabled) Close();
}

void PopUp::OnSystemBackHandler() {
  if (InputEnabled && SystemBackButton) Close();
}

void PopUp::AppearSound() {
  AudioManager::PlaySFX(AudioConsts::POP_UP);
}

void PopUp::Opened() {
  RebuildLayout();
  OnOpen();
}

void PopUp::VirtualClosed() {
  VirtuallyClosed = true;
  OnVirtuallyClosed(this);
}

void PopUp::Closed() {
  // Listeners are told while the popup is still active.
  OnClosed(this);
  SetActive(false);
}

void PopUp::RebuildLayout() const {
  if (LayoutGroup) Layout::Rebuild(*LayoutGroup);
}

PELLMAR_REGISTER(PopUp)

}  // namespace CorvaneGames::UI::PopUps
