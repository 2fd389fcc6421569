#pragma once

#include "core/namespaces.h"
#include "engine/particles/particle_system.h"

namespace CorvaneGames::VFX {

inline constexpr std::string_view ArrivalLogLine = "A particle entered the trigger";

/// A particle target that reports arrivals: how many in this frame, and the node of their system.
class ParticlesReceiver : public ParticleTarget {
  PELLMAR_CLASS(ParticlesReceiver, ParticleTarget)

 public:
  /// The arrivals of one frame were all that their system had alive. Widely spaced particles raise it more than once.
  Event<Ref<Node>> OnLastParticle;

  Ref<ParticleTarget> Collider() { return this; }

 protected:
  void Report(const Event<int, Ref<Node>>& event, ParticleSystem& system, int count);
};

/// Hears the particles whose `Trigger` it is, through their `ParticlesController`, and those that hit it.
class ParticlesTriggerController : public ParticlesReceiver {
  PELLMAR_CLASS(ParticlesTriggerController, ParticlesReceiver)

 public:
  Event<int, Ref<Node>> OnParticlesEnter;
  Event<int, Ref<Node>> OnParticlesExit;

  void ParticlesEnter(ParticleSystem& system, int count) { Report(OnParticlesEnter, system, count); }
  void ParticlesExit(ParticleSystem& system, int count) { Report(OnParticlesExit, system, count); }
  void OnParticleCollision(ParticleSystem& system, int count) override { ParticlesEnter(system, count); }
};

/// Hears the particles that hit it, such as those that seek its `Group`.
class ParticlesColliderController : public ParticlesReceiver {
  PELLMAR_CLASS(ParticlesColliderController, ParticlesReceiver)

 public:
  Event<int, Ref<Node>> OnParticlesEntered;

  void OnParticleCollision(ParticleSystem& system, int count) override { Report(OnParticlesEntered, system, count); }
};

}  // namespace CorvaneGames::VFX
