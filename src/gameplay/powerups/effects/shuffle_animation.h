#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/tween/tween.h"

namespace Pellmar::Engine {
class RigidBody;
}  // namespace Pellmar::Engine

namespace Pellmar::PopUps {

struct PowerUpShuffleAnimationData {
  /// How long the lower half of the heap is pushed up. The spelling must stay.
  float continuesForceTimer = 0;
  float gravityResetDelay = 0;
  float forceWhenMoreObjects = 0;
  float forceWhenFewObjects = 0;
  /// More items than this are many.
  int minimumObjectsCounterForFewObjects = 0;
  /// Over the quarter second after `gravityResetDelay`; its last value holds for two seconds more.
  Curve gravityMultiplier;

  PELLMAR_FIELDS(continuesForceTimer, gravityResetDelay, forceWhenMoreObjects, forceWhenFewObjects,
                 minimumObjectsCounterForFewObjects, gravityMultiplier)
};

/// One blast of a shuffle, from its node's position. The blasts go off in child order.
class ShuffleExplosionForce : public Component {
  PELLMAR_CLASS(ShuffleExplosionForce, Component)

 public:
  float explosionForce = 1000;
  float explosionRadius = 50;
  float delayBeforeExplosion = 0;

  float GetExplosionForce() const { return explosionForce; }
  float GetExplosionRadius() const { return explosionRadius; }
  float GetDelayBeforeExplosion() const { return delayBeforeExplosion; }

  PELLMAR_FIELDS(explosionForce, explosionRadius, delayBeforeExplosion)
};

/// Tosses the heap so that what lay below comes to lie on top.
class PowerUpShuffleAnimation : public Component {
  PELLMAR_CLASS(PowerUpShuffleAnimation, Component)

 public:
  void ApplyForce(const PowerUpShuffleAnimationData& data);
  /// Stills its body and puts it back where it started.
  void Reset();
  static void PlayLightVibration();
  static void PlayMediumVibration();
  static void PlayHeavyVibration();

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override { RestoreGravity(); }

  Routine Push(PowerUpShuffleAnimationData data) const;
  static Routine Vibrate();
  void BendGravity(const PowerUpShuffleAnimationData& data);
  void RestoreGravity();

  Ref<Engine::RigidBody> rigidbody;
  Vec3 initialPosition{0};
  Vec3 defaultGravity{0};
  Tween gravity_tween_;
};

}  // namespace Pellmar::PopUps
