/*
 * Turns pointer presses into clicks and long presses, and drives the optional animator through
 * named bools. A press on an interactable button starts `WatchPress`, whose handle is the state
 * the pointer methods share: the routine ends when the pointer strays or a long press fires, and a
 * release is a click only if it is still running. `Show` and `Hide` set flags, and `Shown` and
 * `Hidden` report the result once the flags agree.
 */
#include "ui/buttons/corvane_button.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"

namespace CorvaneGames::UI {

void CorvaneButton::SetButtonEnabled(bool enabled, bool update) {
  constexpr float DisabledAlpha = 0.5F;
  Button()->Interactable = enabled;
  if (!update) return;
  if (CanvasGroup()) CanvasGroup()->Alpha = enabled ? 1 : DisabledAlpha;
  SetAnimatorFlag("Enabled", enabled);
}

void CorvaneButton::Show(bool instant) {
  SetActive(true);
  SetAnimatorFlag("Instant", instant);
  SetAnimatorFlag("Show", true);
}

void CorvaneButton::Hide(bool instant) {
  if (instant) SetActive(false);
  SetAnimatorFlag("Instant", instant);
  SetAnimatorFlag("Show", false);
}

void CorvaneButton::Shown() {
  if (IsShown()) OnShown();
}

void CorvaneButton::Hidden() {
  // If the button was shown again in the meantime, this call is out of date and must not
  // deactivate it.
  if (IsShown()) return;
  OnHidden();
  SetActive(false);
}

void CorvaneButton::OnButtonClick() {
  PlayButtonSound();
  PlayButtonHaptics();
  OnClicked();
  OnClick();
}

void CorvaneButton::OnLongButtonClick() {
  PlayButtonHaptics();
  PlayButtonSound();
  OnLongClicked();
}

void CorvaneButton::PlayButtonSound() {
  AudioManager::PlaySFX(AudioConsts::BASIC_BUTTON);
}

void CorvaneButton::PlayButtonHaptics() {
  HapticsController::PlayVibration(HapticPreset::LightImpact);
}

bool CorvaneButton::Handles(PointerAction action) const {
  return action == PointerAction::Down || action == PointerAction::Up;
}

void CorvaneButton::OnPointerDown(const PointerEvent& event) {
  if (IsInteractable()) {
    SetAnimatorFlag("Pressed", true);
    // A watcher left from an earlier press would otherwise go on beside the new one and could fire
    // its own long press.
    press_.Stop();
    press_ = StartRoutine(WatchPress(event.Position));
  }
  TryToPropagate(PointerAction::Down, event);
}

void CorvaneButton::OnPointerUp(const PointerEvent& event) {
  // Must be read before the stop below, which ends the routine that tells whether the press still
  // counts.
  const bool down = press_.IsRunning() && !event.Canceled;
  press_.Stop();
  SetAnimatorFlag("Pressed", false);
  // The distance is tested here too, because a quick flick can be released before the watcher has
  // run its first check.
  if (down && IsInteractable() && glm::distance(event.PressPosition, event.Position) < CLICK_DISTANCE_THRESOLD) {
    OnButtonClick();
  }
  TryToPropagate(PointerAction::Up, event);
}

Routine CorvaneButton::WatchPress(Vec2 down_position) {
  const double latched_time = Clock::RealTime();
  while (true) {
    co_await NextFrame();
    // Time keeps counting while the button is not interactable. With a threshold of 0.5 s and a
    // gap from 0.2 to 0.7 s, the long press fires on the first check after the gap.
    if (!IsInteractable()) continue;
    if (glm::distance(Input::PointerPosition(), down_position) > CLICK_DISTANCE_THRESOLD) {
      SetAnimatorFlag("Pressed", false);
      co_return;
    }
    if (LongClickTreshold != 0 && Clock::RealTime() - latched_time >= LongClickTreshold) break;
  }
  OnLongButtonClick();
}

void CorvaneButton::SetAnimatorFlag(std::string_view name, bool value) const {
  if (const Ref<Engine::Animator> animator = Animator(); animator && animator->HasParameter(name))
    animator->SetBool(name, value);
}

// Without an animator or the parameter this is false, so such a button counts as not shown.
bool CorvaneButton::AnimatorFlag(std::string_view name) const {
  const Ref<Engine::Animator> animator = Animator();
  return animator && animator->HasParameter(name) && animator->GetBool(name);
}

PELLMAR_REGISTER(CorvaneButton)

}  // namespace CorvaneGames::UI
