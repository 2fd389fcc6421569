/*
 * Draws the remaining time as minutes and seconds and runs the low-time warning, both its
 * animation and its sound. The controller calls `DisplayTime` with its model, where `PlaySFX`
 * remembers from one call to the next whether the warning is on. Added time and level changes
 * arrive as events instead.
 */
#include "gameplay/countdown/countdown_timer_view.h"

#include "audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "gameplay/countdown/countdown_timer_controller.h"
#include "gameplay/levels/level_controller.h"

namespace Pellmar::Gameplay {
namespace {

constexpr int LowTimeSeconds = 30;

int WholeSeconds(float time) {
  // The fraction is cut off, so 30.9 counts as 30 and already sets off the warning, and the last
  // second shows as 00:00.
  return static_cast<int>(std::max(time, 0.0F));
}

}  // namespace

PELLMAR_REGISTER(CountdownTimerView)

void CountdownTimerView::OnEnable() {
  Listen(CountdownTimerController::OnTimeAdded, &CountdownTimerView::TimeAdded);
  Listen(LevelController::OnLevelBeginLoad, &CountdownTimerView::OnLevelBeginLoad);
  Listen(LevelController::OnLevelFail, &StopCue);
  Listen(LevelController::OnLevelComplete, &StopCue);
}

void CountdownTimerView::DisplayTime(CountdownTimerModel& model) {
  // Handled before the conversion below, because casting infinity to an int is undefined.
  if (model.CurrentTime == CountdownTimerModel::Unlimited) return CountdownText->SetText("-");
  const int seconds = WholeSeconds(model.CurrentTime);
  // The old value is kept to notice the warning ending: going from 20 seconds to 50, or stopping
  // the timer, makes `was_low` true with the new flag false, and the cue is stopped once.
  const bool was_low = std::exchange(model.PlaySFX, seconds <= LowTimeSeconds && model.IsTimerActive);
  Get<Animator>()->SetBool(TIMER_LOW, model.PlaySFX);
  if (model.PlaySFX) {
    AudioManager::PlaySFX(AudioConsts::TIME_RUNNING_OUT_CUE);
  } else if (was_low) {
    StopCue();
  }
  CountdownText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void CountdownTimerView::FreezeTime() {
  Get<Animator>()->Play(TIMER_FREEZE);
}

void CountdownTimerView::UnfreezeTime() {
  Get<Animator>()->Play(TIMER_UNFREEZE);
}

void CountdownTimerView::TimeAdded(float time) {
  // The sign is written separately, so -30 reads "-0:30" and 90 reads "+1:30".
  const int seconds = WholeSeconds(std::abs(time));
  ExtraTimeLabel->SetText(fmt::format("{}{}:{:02}", time < 0 ? '-' : '+', seconds / 60, seconds % 60));
  Get<Animator>()->Play(TIMER_ADDED);
  AudioManager::PlaySFX(AudioConsts::UI_EXTRA_TIME);
}

void CountdownTimerView::OnLevelBeginLoad() {
  StopCue();
  // The last level may have ended under ice.
  Get<Animator>()->Rebind();
}

void CountdownTimerView::StopCue() {
  AudioManager::Instance()->Stop(AudioConsts::TIME_RUNNING_OUT_CUE, SoundType::SFX);
}

}  // namespace Pellmar::Gameplay
