#pragma once

#include "core/namespaces.h"

namespace CorvaneGames::VFX {

PELLMAR_ENUM(EffectType, None = -1, CommonMerge, SpecialMerge, FreezeClock, FreezeScreen, Magnet, RemoveItem, Shuffle,
             Undo, SpecialGlow, GlowOut, GlowOutUI, BookTrail, Coins, BoxOutOfSpace, BoxFlip, GoalParticle)

/// `Parent` hangs an effect under a node of the caller's, outside the pool.
PELLMAR_ENUM(EffectPlacing, World, World_Overlay, UI, Parent)

/// The root of a short-lived visual effect. It is active while it plays, and free for reuse once it is not.
class Effect : public Component {
  PELLMAR_CLASS(Effect, Component)

 public:
  /// `None` for an effect that is shown by name or class.
  VFX::EffectType EffectType = VFX::EffectType::None;
  float EffectTime = 5;
  /// Stays until `StopEffect`.
  bool Looping = false;
  Event<> OnFinished;

  /// A `time` other than 0 replaces `EffectTime` for good.
  virtual void StartEffect(float time = 0);
  virtual void StopEffect() { Finished(); }
  virtual void Finished();

 protected:
  void OnDisable() override { WaitForFinish.Stop(); }

 private:
  RoutineHandle WaitForFinish;

  PELLMAR_FIELDS(EffectType, EffectTime, Looping)
  PELLMAR_OPERATIONS(StartEffect, StopEffect)
};

class MergeEffect : public Effect {
  PELLMAR_CLASS(MergeEffect, Effect)
};

/// Marks the node that the effects of one placing hang under.
class EffectParent : public Component {
  PELLMAR_CLASS(EffectParent, Component)

 public:
  VFX::EffectPlacing EffectPlacing = VFX::EffectPlacing::World;

  PELLMAR_FIELDS(EffectPlacing)
};

/// Both pass an empty effect through.
namespace EffectExtensions {

/// In the world, as Euler angles.
template <class T>
Ref<T> Rotation(Ref<T> effect, Vec3 rotation) {
  if (effect) effect->GetNode().SetEuler(rotation);
  return effect;
}

template <class T>
Ref<T> Scale(Ref<T> effect, Vec3 scale) {
  if (effect) effect->GetNode().SetLocalScale(scale);
  return effect;
}

}  // namespace EffectExtensions
}  // namespace CorvaneGames::VFX
