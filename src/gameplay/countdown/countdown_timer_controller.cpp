/*
 * Runs a level's clock from its initial time to zero and tells listeners when it runs out.
 * `Initialize` sets the time but leaves the clock stopped; the gameplay start event then permits
 * `StartTimer`, and the end of a level withdraws that permission. Each frame `OnUpdate` subtracts
 * the elapsed time unless something covers the board. Changes reach the view through `Display`,
 * which hands it the model to read and to update.
 */
#include "gameplay/countdown/countdown_timer_controller.h"

#include "characters/chapters/chapter_controller.h"
#include "core/extensions/debug_extensions.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/countdown/countdown_timer_view.h"
#include "gameplay/levels/level_controller.h"
#include "menus/level/pause_popup.h"
#include "tutorial/ftue_controller.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::Gameplay {

PELLMAR_REGISTER(CountdownTimerController)

void CountdownTimerController::OnEnable() {
  Listen(PausePopup::OnPause, &CountdownTimerController::StopTimer);
  Listen(PausePopup::OnResume, &CountdownTimerController::ResumeFromPause);
  Listen(GameplayController::GampeplayStart, &CountdownTimerController::GameplayStarted);
  Listen(LevelController::OnLevelBeginLoad, &CountdownTimerController::Display);
  Listen(LevelController::OnLevelComplete, &CountdownTimerController::EndLevel);
  Listen(LevelController::OnLevelLost, &CountdownTimerController::EndLevel);
  Listen(LevelController::OnGoToMenu, &CountdownTimerController::EndLevel);
}

void CountdownTimerController::OnUpdate() {
  if (!model_.IsTimerActive || !IsPlaying()) return;
  // An unlimited time is infinity, which stays infinite after the subtraction, so such a level
  // never runs out.
  model_.CurrentTime = std::max(model_.CurrentTime - Clock::Delta(), 0.0F);
  if (model_.CurrentTime > 0) return Display();
  // Stopping comes before the event, so that listeners find the timer inactive and may restart it.
  // It also keeps the next frame from raising the event again.
  StopTimer();
  OnOutOfTime.Raise();
}

void CountdownTimerController::Initialize(float time_in_seconds) {
  // The fresh model is inactive with its warning off. This bypasses `SetTimerActive`, so
  // `OnActiveChanged` is not raised.
  model_ = {.TotalTime = time_in_seconds, .CurrentTime = time_in_seconds};
  initialized_ = true;
  can_start_ = false;
  frozen_ = false;
}

Ref<CountdownTimerView> CountdownTimerController::View() {
  // The cached view is looked up again once its node is on its way out, as it may be when scenes
  // change.
  if (!view_ || view_->GetNode().IsBeingDestroyed()) view_ = Scenes::Find<CountdownTimerView>(Search::All);
  return view_;
}

bool CountdownTimerController::IsPlaying() {
  return !PopUpsManager::PopUpOpen() && !FTUE::FTUEController::Instance()->IsAnyFTUEShowing() &&
         !ChapterController::Instance()->IsShowing();
}

void CountdownTimerController::GameplayStarted() {
  if (LevelController::Instance()->HasEnded()) return;
  can_start_ = true;
  StartTimer();
}

void CountdownTimerController::StartTimer() {
  if (can_start_ && !frozen_) SetTimerActive(true);
}

void CountdownTimerController::StopTimer() {
  SetTimerActive(false);
  // Drawn after the flag is cleared, because the view ends its warning when it sees an inactive
  // timer.
  Display();
}

void CountdownTimerController::SetTimerActive(bool active) {
  // Raised on a real change only: stopping a timer twice gives one event.
  if (std::exchange(model_.IsTimerActive, active) != active) OnActiveChanged.Raise();
}

void CountdownTimerController::SetFrozen(bool frozen) {
  frozen_ = frozen;
  if (frozen) StopTimer();
}

void CountdownTimerController::ResumeFromPause() {
  if (!LevelController::Instance()->HasEnded()) StartTimer();
}

void CountdownTimerController::AddTime(float time_in_seconds) {
  // Negative amounts are allowed and not clamped here; a running timer is brought back to zero by
  // the next `OnUpdate`.
  SetTime(TimeLeft() + time_in_seconds);
  OnTimeAdded.Raise(time_in_seconds);
  DebugExtensions::Log(this, fmt::format("{:g} seconds added to the timer!", time_in_seconds));
}

void CountdownTimerController::SetTime(float time) {
  model_.CurrentTime = time;
  Display();
}

void CountdownTimerController::FailLevelWithNoTime() {
  // With 12 seconds left this adds -13 and leaves -1, which the next update of a running timer
  // turns into running out. Unlimited time is excluded because infinity minus infinity is NaN.
  if (TimeLeft() != CountdownTimerModel::Unlimited) AddTime(-(TimeLeft() + 1));
}

void CountdownTimerController::Display() {
  // `View()` must be called first, since it refreshes `view_`.
  if (initialized_ && View()) view_->DisplayTime(model_);
}

void CountdownTimerController::EndLevel() {
  // Cleared first, so that a listener to the stop cannot start the timer again.
  can_start_ = false;
  StopTimer();
}

}  // namespace Pellmar::Gameplay
