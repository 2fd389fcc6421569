#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/particles/particle_system.h"

namespace CorvaneGames::VFX {

/// A particle target both pulls particles and catches them.
using ParticleSystemForceField = ParticleTarget;

/// Plays its node's particle system on demand, aims it, and counts what arrives.
/// `Play`, `PlayOneShot` and `StopParticles` act at the end of the frame; the others at once.
class ParticlesController : public Component {
  PELLMAR_CLASS(ParticlesController, Component)

 public:
  /// Takes the place of the system's own flag.
  bool PlayOnAwake = false;
  /// Particles that enter, or leave, the trigger end there.
  bool KillOnEnter = true;
  bool KillOnExit = false;
  /// Tells receivers what the particles stand for.
  std::string ParticlesID;

  Event<int> OnParticlesCollided;
  Event<int> OnParticlesTriggerEnter;
  Event<int> OnParticlesTriggerExit;
  Event<> OnParticleSystemEnd;

  Engine::ParticleSystem& ParticleSystem() const { return *Get<Engine::ParticleSystem>(); }

  void Play();
  void PlayParticles() { ParticleSystem().Play(); }
  void PlayOneShot();
  void PlayOneShot(int number);
  void PlayOneShot(int number, float interval);
  void PlayOneShotParticles() { PlayParticles(); }
  void PlayOneShotParticles(int number);
  void PlayPlayOneShotParticlesOneShot(int number, float interval);
  void StopParticles();
  void Stop() { ParticleSystem().StopAndClear(); }

  /// One particle each interval when that is above 0.01 s; otherwise all at once.
  void SetBurst(int number) { SetBurst(number, ParticleSystem().Interval); }
  void SetBurst(int number, float interval);
  void Emit(int count) { ParticleSystem().Emit(count); }

  void SetParticleForceField(Ref<ParticleSystemForceField> force_field) { ParticleSystem().Attractor = force_field; }
  void SetParticlesTriggers(Ref<ParticleTarget> collider) { ParticleSystem().Trigger = collider; }
  void SetCollisionLayer(LayerMask layers) { ParticleSystem().CollisionLayers = layers; }
  void SetID(const std::string& id) { ParticlesID = id; }
  /// Only for a system on a canvas.
  void SetUISprite(const Asset<Sprite>& sprite);

 protected:
  void OnCreate() override;

 private:
  void AtEndOfFrame(Action action);
  void ParticlesEntered(int count);
  void ParticlesLeft(int count);

  PELLMAR_FIELDS(PlayOnAwake, KillOnEnter, KillOnExit, ParticlesID)
  PELLMAR_OPERATIONS(Play, PlayParticles, StopParticles, Stop, Emit)
};

/// The level's end screen finds its three kinds of particles by these classes.
class BooksParticlesController : public ParticlesController {
  PELLMAR_CLASS(BooksParticlesController, ParticlesController)
};

class ScoreParticlesController : public ParticlesController {
  PELLMAR_CLASS(ScoreParticlesController, ParticlesController)
};

class TimeParticlesController : public ParticlesController {
  PELLMAR_CLASS(TimeParticlesController, ParticlesController)
};

}  // namespace CorvaneGames::VFX
