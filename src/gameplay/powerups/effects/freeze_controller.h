#pragma once

#include "core/scene_singleton.h"
#include "effects/effect.h"
#include "engine/tween/tween.h"

namespace Pellmar::Gameplay {
class CountdownTimerView;
}  // namespace Pellmar::Gameplay

namespace Pellmar {

/// Holds the countdown and the combo bar for some seconds of play: a pause or a failure suspends the freeze, and the
/// end of the level lifts it.
class PowerUpFreezeController : public SceneSingleton<PowerUpFreezeController> {
  PELLMAR_CLASS(PowerUpFreezeController, SceneSingleton<PowerUpFreezeController>)

 public:
  /// The screen pass that draws the frost.
  static constexpr std::string_view BLIT_EFFECT_NAME = "Blit";

  static inline Event<bool> OnTimeFrozen;
  Event<> OnFinished;

  /// During a freeze it starts the full time again.
  void UsePowerUp();
  bool IsFrozen() const { return frozen_; }
  float RemainingFreezeTime() const { return remaining_; }
  void SetRemainingFreezeTime(float seconds) { remaining_ = seconds; }
  static Ref<Gameplay::CountdownTimerView> CountdownTimerView();

 private:
  void OnEnable() override;

  void Paused() const { RemainingFreezeTimeTween.Kill(); }
  void Resumed();
  void CountDown();
  void ResumeTimer();
  void DisableFreezeEffect();
  void ShowFrost(bool shown);

  float FreezeTime = 5;

  bool frozen_ = false;
  float remaining_ = 0;
  Tween RemainingFreezeTimeTween;
  Ref<Effect> FreezeClockEffect;

  PELLMAR_FIELDS(FreezeTime)
};

}  // namespace Pellmar
