#pragma once

#include "core/scene_singleton.h"
#include "gameplay/powerups/effects/shuffle_animation.h"

namespace Pellmar {

/// Starts a shuffle on the play area of the loaded theme.
class PowerUpShuffleController : public SceneSingleton<PowerUpShuffleController> {
  PELLMAR_CLASS(PowerUpShuffleController, SceneSingleton<PowerUpShuffleController>)

 public:
  /// `Duration` seconds after a use.
  Event<> OnFinished;

  void UsePowerUp();

 private:
  float Duration = 2;
  PopUps::PowerUpShuffleAnimationData shuffleAnimationData;

  PELLMAR_FIELDS(Duration, shuffleAnimationData)
};

}  // namespace Pellmar
