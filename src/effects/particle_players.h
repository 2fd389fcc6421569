#pragma once

#include <vector>

#include "effects/particles_controller.h"

namespace CorvaneGames::VFX {

/// Lets animation events play particle systems, which then no longer play by themselves.
class ParticlesAnimatorPlayer : public Component {
  PELLMAR_CLASS(ParticlesAnimatorPlayer, Component)

 public:
  std::vector<Ref<ParticleSystem>> ParticleSystems;

  /// All of them, or the one at an index.
  void PlayParticles(std::optional<int> index = {});
  void PlayParticle(int index);

 protected:
  void OnCreate() override;

  PELLMAR_FIELDS(ParticleSystems)
  PELLMAR_OPERATIONS(PlayParticles, PlayParticle)
};

/// Lets animation events fire one shot of particle controllers, at the end of the frame.
class ParticlesControllerAnimatorPlayer : public Component {
  PELLMAR_CLASS(ParticlesControllerAnimatorPlayer, Component)

 public:
  std::vector<Ref<ParticlesController>> ParticleSystems;

  void PlayParticles();
  void PlayParticle(int index);

  PELLMAR_FIELDS(ParticleSystems)
  PELLMAR_OPERATIONS(PlayParticles, PlayParticle)
};

/// Keeps the particles of its branch from showing outside its own box.
class UIParticleSystemBounds : public Component {
  PELLMAR_CLASS(UIParticleSystemBounds, Component)

 public:
  static constexpr bool NeedsBox = true;

  void Refresh();

 protected:
  void OnCreate() override { Refresh(); }

  PELLMAR_OPERATIONS(Refresh)
};

}  // namespace CorvaneGames::VFX
