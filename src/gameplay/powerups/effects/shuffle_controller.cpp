/*
 * Starts the shuffle's sound, effect and physics together and raises `OnFinished` on a timer of
 * its own.
 */
#include "gameplay/powerups/effects/shuffle_controller.h"

#include "audio/audio_manager.h"
#include "effects/effects_controller.h"
#include "gameplay/board/play_area.h"

namespace Pellmar {
namespace {

constexpr Vec3 EffectPosition{0, 0, -1000};

}  // namespace

PELLMAR_REGISTER(PowerUpShuffleController)

void PowerUpShuffleController::UsePowerUp() {
  AudioManager::PlaySFX(AudioConsts::POWERUP_SHUFFLE);
  EffectsController::Instance()->ShowEffect(EffectType::Shuffle, EffectPosition,
                                            {.Placing = EffectPlacing::World_Overlay, .WorldPosition = false});
  BoundReferencesController::Instance()->ShuffleAnimationController()->ApplyForce(shuffleAnimationData);
  // At the default of 2 seconds this comes before gravity is back, which takes at least 2.25.
  After(Duration, [this] { OnFinished.Raise(); });
}

}  // namespace Pellmar
