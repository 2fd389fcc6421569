/*
 * Passes play requests on to lists of particle systems or controllers, checking an index before it
 * is used, and assigns a UI box as the bounds of the particle systems below it.
 */
#include "effects/particle_players.h"

#include "engine/particles/particle_renderers.h"

namespace CorvaneGames::VFX {

PELLMAR_REGISTER(ParticlesAnimatorPlayer)
PELLMAR_REGISTER(ParticlesControllerAnimatorPlayer)
PELLMAR_REGISTER(UIParticleSystemBounds)

void ParticlesAnimatorPlayer::OnCreate() {
  for (const Ref<ParticleSystem>& system : ParticleSystems) system->PlayOnAwake = false;
}

void ParticlesAnimatorPlayer::PlayParticles(std::optional<int> index) {
  // Index 0 plays the first system; only an empty optional plays them all.
  if (index) return PlayParticle(*index);
  for (const Ref<ParticleSystem>& system : ParticleSystems) system->Play();
}

void ParticlesAnimatorPlayer::PlayParticle(int index) {
  if (index < 0 || index >= std::ssize(ParticleSystems))
    return Log::Error("{} has no particle system {}", GetNode().Path(), index);
  ParticleSystems[index]->Play();
}

void ParticlesControllerAnimatorPlayer::PlayParticles() {
  for (const Ref<ParticlesController>& controller : ParticleSystems) controller->PlayOneShot();
}

void ParticlesControllerAnimatorPlayer::PlayParticle(int index) {
  // An index out of range is ignored without a log entry, unlike in `ParticlesAnimatorPlayer`.
  if (index >= 0 && index < std::ssize(ParticleSystems)) ParticleSystems[index]->PlayOneShot();
}

void UIParticleSystemBounds::Refresh() {
  for (const Ref<ParticleSystem>& system : GetAllInChildren<ParticleSystem>(Search::All)) {
    // `GetOrAdd` lets `Refresh` run repeatedly on the same branch. Systems that join the branch
    // after creation get their bounds only from another `Refresh`.
    system->GetNode().GetOrAdd<UIParticleSystem>()->Bounds = GetNode();
  }
}

}  // namespace CorvaneGames::VFX
