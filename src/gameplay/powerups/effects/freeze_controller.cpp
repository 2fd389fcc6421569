/*
 * Holds the countdown and the combo bar still for FreezeTime seconds and shows the frozen clock
 * and the frost meanwhile. UsePowerUp starts it, and a tween runs remaining_ down, so that a
 * freeze interrupted by a pause or a failed level can go on from what is left. If the time runs
 * out, ResumeTimer ends the freeze and restarts the timer and the bar; if the level is completed,
 * lost or loaded anew, DisableFreezeEffect ends it without restarting them.
 */
#include "gameplay/powerups/effects/freeze_controller.h"

#include "audio/audio_manager.h"
#include "effects/effects_controller.h"
#include "engine/canvas/image.h"
#include "engine/render/screen_pass.h"
#include "gameplay/countdown/countdown_timer_controller.h"
#include "gameplay/countdown/countdown_timer_view.h"
#include "gameplay/levels/level_controller.h"
#include "menus/level/pause_popup.h"
#include "progression/combo/combo_bar_controller.h"

namespace Pellmar {
namespace {

using namespace Gameplay;

constexpr Vec3 ScreenEffectPosition{0, 0, -1400};
constexpr const char* Fill = "_Fill";
// The frost covers the screen at the low fill and is gone at the high one.
constexpr float FrozenFill = 10;
constexpr float ClearFill = 1000;
constexpr float FreezeOverSeconds = 0.25F;
constexpr float ThawSeconds = 2;

CountdownTimerController& Countdown() {
  return *CountdownTimerController::Instance();
}

}  // namespace

PELLMAR_REGISTER(PowerUpFreezeController)

void PowerUpFreezeController::OnEnable() {
  Listen(PausePopup::OnPause, &Self::Paused);
  Listen(PausePopup::OnResume, &Self::Resumed);
  Listen(LevelController::OnLevelFail, &Self::Paused);
  Listen(LevelController::OnLevelResume, &Self::Resumed);
  Listen(LevelController::OnLevelComplete, &Self::DisableFreezeEffect);
  Listen(LevelController::OnLevelLost, &Self::DisableFreezeEffect);
  Listen(LevelController::OnLevelBeginLoad, &Self::DisableFreezeEffect);
}

Ref<Gameplay::CountdownTimerView> PowerUpFreezeController::CountdownTimerView() {
  return Countdown().View();
}

void PowerUpFreezeController::UsePowerUp() {
  frozen_ = true;
  Countdown().SetFrozen(true);
  Progression::ComboBarController::Instance()->StopBar();
  AudioManager::PlaySFX(AudioConsts::POWERUP_FREEZE);

  EffectsController& effects = *EffectsController::Instance();
  if (const Ref<Gameplay::CountdownTimerView> view = Countdown().View()) {
    // A second use during a freeze would otherwise leave the first clock effect running with
    // nothing to stop it.
    if (FreezeClockEffect) FreezeClockEffect->StopEffect();
    const Vec3 clock = view->TimerIcon->GetNode().Position();
    FreezeClockEffect = effects.ShowEffect(EffectType::FreezeClock, clock, {.Placing = EffectPlacing::UI});
    view->FreezeTime();
  }
  effects.ShowEffect(EffectType::FreezeScreen, ScreenEffectPosition,
                     {.Placing = EffectPlacing::World_Overlay, .WorldPosition = false});
  ShowFrost(true);
  OnTimeFrozen.Raise(true);

  // A second use starts the full time again; it does not add to what is left.
  remaining_ = FreezeTime;
  CountDown();
}

void PowerUpFreezeController::Resumed() {
  // Resume events also come when no freeze is running, and must not start one.
  if (!frozen_ || LevelController::Instance()->HasEnded()) return;
  // Keep-playing has just started the bar.
  Progression::ComboBarController::Instance()->StopBar();
  CountDown();
}

// The duration equals the value left, so remaining_ falls by one a second: with 4 left, the new
// tween runs from 4 to 0 in 4 seconds. The old tween is killed first, or two would write
// remaining_.
void PowerUpFreezeController::CountDown() {
  RemainingFreezeTimeTween.Kill();
  RemainingFreezeTimeTween =
      Tweens::Value(this, remaining_, 0.0F, remaining_, [this](float left) { remaining_ = left; })
          .Eased(Ease::Linear)
          .OnComplete([this] { ResumeTimer(); });
}

void PowerUpFreezeController::ResumeTimer() {
  // The countdown is unfrozen before it is started again.
  DisableFreezeEffect();
  Countdown().StartTimer();
  Progression::ComboBarController::Instance()->StartBar();
}

void PowerUpFreezeController::DisableFreezeEffect() {
  // Lets the level events call this without a freeze, and raises the closing events once for each
  // freeze.
  if (!std::exchange(frozen_, false)) return;
  RemainingFreezeTimeTween.Kill();
  remaining_ = 0;
  Countdown().SetFrozen(false);
  if (const Ref<Effect> clock = std::exchange(FreezeClockEffect, nullptr)) clock->StopEffect();
  if (const Ref<Gameplay::CountdownTimerView> view = Countdown().View()) view->UnfreezeTime();
  ShowFrost(false);
  OnTimeFrozen.Raise(false);
  OnFinished.Raise();
}

void PowerUpFreezeController::ShowFrost(bool shown) {
  const Ref<ScreenPass> pass = ScreenPass::Find(BLIT_EFFECT_NAME);
  if (!pass) return Log::Warning("No blit effect found in renderer data!");
  pass->SetEnabled(true);
  // A thaw still running would switch the pass off under a new freeze when it completes. The next
  // tween starts from the current fill, so the frost does not jump.
  Tweens::Kill(pass);
  Tweens::Value(pass, pass->Material.GetFloat(Fill), shown ? FrozenFill : ClearFill,
                shown ? FreezeOverSeconds : ThawSeconds, [pass](float fill) { pass->Material.SetFloat(Fill, fill); })
      .OnComplete([pass, shown] { pass->SetEnabled(shown); });
}

}  // namespace Pellmar
