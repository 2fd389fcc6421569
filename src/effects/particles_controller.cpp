/*
 * Drives a particle system and passes its events on. The public play and stop requests wait for
 * the end of the frame, and a requested burst is written to the system only then, right before it
 * plays. Trigger reports go to the controller's own listeners first, then to a receiver on the
 * trigger's node, if it has one.
 */
#include "effects/particles_controller.h"

#include "core/coroutine_manager.h"
#include "effects/particle_receivers.h"
#include "engine/canvas/canvas.h"

namespace CorvaneGames::VFX {

PELLMAR_REGISTER(ParticlesController)
PELLMAR_REGISTER(BooksParticlesController)
PELLMAR_REGISTER(ScoreParticlesController)
PELLMAR_REGISTER(TimeParticlesController)

namespace {

constexpr float LeastInterval = 0.01F;

Ref<ParticlesTriggerController> ReceiverOf(const ParticleSystem& system) {
  return system.Trigger ? system.Trigger->Get<ParticlesTriggerController>() : nullptr;
}

}  // namespace

void ParticlesController::OnCreate() {
  Engine::ParticleSystem& system = ParticleSystem();
  // The controller's flag replaces whatever the particle system had set for itself.
  system.PlayOnAwake = PlayOnAwake;
  system.OnTriggerEnter.Subscribe(this, &ParticlesController::ParticlesEntered);
  system.OnTriggerExit.Subscribe(this, &ParticlesController::ParticlesLeft);
  system.OnStopped.Subscribe(this, [this] { OnParticleSystemEnd.Raise(); });
  system.OnCollision.Subscribe(this, [this](int count) {
    Log::Info(ArrivalLogLine);
    OnParticlesCollided.Raise(count);
  });
  // This stop is immediate, unlike `StopParticles`, which waits for the end of the frame.
  if (!PlayOnAwake && system.IsActiveAndEnabled()) Stop();
}

void ParticlesController::Play() {
  AtEndOfFrame([this] { PlayParticles(); });
}

void ParticlesController::PlayOneShot() {
  AtEndOfFrame([this] { PlayOneShotParticles(); });
}

void ParticlesController::PlayOneShot(int number) {
  AtEndOfFrame([this, number] { PlayOneShotParticles(number); });
}

void ParticlesController::PlayOneShot(int number, float interval) {
  AtEndOfFrame([this, number, interval] { PlayPlayOneShotParticlesOneShot(number, interval); });
}

void ParticlesController::PlayOneShotParticles(int number) {
  SetBurst(number);
  PlayOneShotParticles();
}

void ParticlesController::PlayPlayOneShotParticlesOneShot(int number, float interval) {
  SetBurst(number, interval);
  PlayOneShotParticles();
}

void ParticlesController::StopParticles() {
  AtEndOfFrame([this] { Stop(); });
}

void ParticlesController::SetBurst(int number, float interval) {
  Engine::ParticleSystem& system = ParticleSystem();
  // A `number` of 5 with interval 0.5 gives five repeats of one particle, 0.5 apart. With interval
  // 0 it gives one repeat of five, and the stored interval is raised to 0.01.
  const bool one_by_one = interval > LeastInterval;
  system.Count = one_by_one ? 1 : number;
  system.Repeats = one_by_one ? number : 1;
  system.Interval = std::max(interval, LeastInterval);
}

void ParticlesController::SetUISprite(const Asset<Sprite>& sprite) {
  // Outside a canvas the call does nothing, and the system keeps its sprite.
  if (Canvas::RootOf(GetNode()) == nullptr) return;
  ParticleSystem().Sprite = sprite;
  ParticleSystem().Sprites.clear();
}

void ParticlesController::AtEndOfFrame(Action action) {
  // The action runs after the requesting method has returned, which is why the lambdas above
  // capture their numbers by value.
  DelayedCallsManager::WaitForEndOfFrame(std::move(action), this);
}

void ParticlesController::ParticlesEntered(int count) {
  OnParticlesTriggerEnter.Raise(count);
  if (const auto receiver = ReceiverOf(ParticleSystem())) receiver->ParticlesEnter(ParticleSystem(), count);
  // Killing comes last because the receiver compares `count` with the particles still alive: 3
  // reported out of 3 alive means the last one has arrived. Particles killed earlier would distort
  // that comparison.
  if (KillOnEnter) ParticleSystem().KillReported();
}

void ParticlesController::ParticlesLeft(int count) {
  OnParticlesTriggerExit.Raise(count);
  if (const auto receiver = ReceiverOf(ParticleSystem())) receiver->ParticlesExit(ParticleSystem(), count);
  // Leaving has its own flag, so particles can pass through the trigger and be removed only on
  // their way out.
  if (KillOnExit) ParticleSystem().KillReported();
}

}  // namespace CorvaneGames::VFX
