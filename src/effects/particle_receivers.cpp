#include "effects/particle_receivers.h"

namespace CorvaneGames::VFX {

PELLMAR_REGISTER(ParticlesReceiver)
PELLMAR_REGISTER(ParticlesTriggerController)
PELLMAR_REGISTER(ParticlesColliderController)

void ParticlesReceiver::Report(const Event<int, Ref<Node>>& event, ParticleSystem& system, int count) {
  if (count <= 0) return;
  Log::Info(ArrivalLogLine);
  // Decided first: a handler may switch the system off, which empties it.
  const bool last = count >= system.ParticleCount();
  const Ref<Node> particles = system.GetNode();
  event.Raise(count, particles);
  if (last) OnLastParticle.Raise(particles);
}

}  // namespace CorvaneGames::VFX
