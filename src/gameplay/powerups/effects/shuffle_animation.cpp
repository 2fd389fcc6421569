/*
 * Shakes up the items on the board with physics. `ApplyForce` starts three things that run side by
 * side: a routine that pushes the bodies, one that vibrates the device, and a tween that bends
 * gravity. None waits for another, so each keeps its own time. Gravity is shared by the whole
 * scene, so it is put back when the tween ends, a level begins to load or the component is
 * disabled.
 */
#include "gameplay/powerups/effects/shuffle_animation.h"

#include "audio/haptics_controller.h"
#include "engine/physics/physics.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/levels/level_controller.h"

namespace Pellmar::PopUps {
namespace {

using Bodies = std::vector<Ref<RigidBody>>;

constexpr float TossUp = 30;
constexpr float TossSideways = 40;
constexpr float TossTorque = 60;
constexpr float PushDelay = 0.05F;
constexpr float PushTorque = 20;
constexpr float GravityRampSeconds = 0.25F;
constexpr float GravityHoldSeconds = 2;
constexpr int Tremors = 5;
constexpr float TremorInterval = 0.3F;

Bodies LowestFirst() {
  Bodies bodies;
  for (const auto& item : Gameplay::GameplayController::Instance()->ItemsOnBoard()) {
    if (const Ref<RigidBody> body = item->Rigidbody()) bodies.push_back(body);
  }
  // Ascending height, because `Push` takes the front half of the list as the lower half of the
  // heap.
  std::ranges::stable_sort(bodies, {}, [](const Ref<RigidBody>& body) { return body->GetNode().Position().y; });
  return bodies;
}

Vec3 RandomTorque(float strength) {
  return {Random::Shared().InsideUnitCircle() * strength, 0};
}

void Toss(RigidBody& body) {
  body.AddForce(Direction::Up * TossUp * Random::Value(), ForceMode::Impulse);
  body.AddTorque(RandomTorque(TossTorque), ForceMode::Impulse);
  const float side = Random::Value() > 0.5F ? 1 : -1;
  body.AddForce(Direction::Right * side * TossSideways * Random::Value(), ForceMode::Impulse);
}

// As an impulse over the frame's time, so that the push does not grow with the frame rate.
void Lift(RigidBody& body, float force) {
  body.AddForce(Direction::Up * force * Random::Value() * Clock::Delta(), ForceMode::Impulse);
  body.AddTorque(RandomTorque(PushTorque) * Clock::Delta(), ForceMode::Impulse);
}

}  // namespace

PELLMAR_REGISTER(ShuffleExplosionForce)
PELLMAR_REGISTER(PowerUpShuffleAnimation)

void PowerUpShuffleAnimation::OnStart() {
  rigidbody = Get<RigidBody>();
  initialPosition = GetNode().LocalPosition();
}

void PowerUpShuffleAnimation::Reset() {
  if (rigidbody) rigidbody->SetVelocity(Vec3(0));
  GetNode().SetLocalPosition(initialPosition);
}

void PowerUpShuffleAnimation::PlayLightVibration() {
  HapticsController::PlayVibration(HapticPreset::LightImpact);
}

void PowerUpShuffleAnimation::PlayMediumVibration() {
  HapticsController::PlayVibration(HapticPreset::MediumImpact);
}

void PowerUpShuffleAnimation::PlayHeavyVibration() {
  HapticsController::PlayVibration(HapticPreset::HeavyImpact);
}

void PowerUpShuffleAnimation::OnEnable() {
  Listen(Gameplay::LevelController::OnLevelBeginLoad, &Self::RestoreGravity);
}

void PowerUpShuffleAnimation::ApplyForce(const PowerUpShuffleAnimationData& data) {
  StartRoutine(Push(data));
  StartRoutine(Vibrate());
  BendGravity(data);
}

// `data` is taken by value because the coroutine goes on after `ApplyForce` has returned, when a
// reference might dangle.
Routine PowerUpShuffleAnimation::Push(PowerUpShuffleAnimationData data) const {
  // Heights are read once, before the toss, so the same bodies are pushed throughout, wherever
  // they fly.
  const Bodies bodies = LowestFirst();
  for (const Ref<RigidBody>& body : bodies) Toss(*body);
  co_await Seconds(PushDelay);

  const bool many = std::ssize(bodies) > data.minimumObjectsCounterForFewObjects;
  const float force = many ? data.forceWhenMoreObjects : data.forceWhenFewObjects;
  float timer = 0;
  // Runs at least once, even for a time of 0, since the first test is then 0 <= 0. Of 7 bodies, 7
  // / 2 = 3 are pushed.
  while (timer <= data.continuesForceTimer) {
    for (const Ref<RigidBody>& body : std::span(bodies).first(bodies.size() / 2)) {
      // Tested on each pass, since a body can be destroyed while the routine waits.
      if (body) Lift(*body, force);
    }
    co_await NextFrame();
    timer += Clock::Delta();
  }

  for (const Ref<ShuffleExplosionForce>& blast : GetAllInChildren<ShuffleExplosionForce>()) {
    // The delays add up: blasts with 0.2 and 0.3 go off 0.2 and 0.5 seconds after the push.
    co_await Seconds(blast->delayBeforeExplosion);
    for (const Ref<RigidBody>& body : bodies) {
      if (body) body->AddExplosionForce(blast->explosionForce, blast->GetNode().Position(), blast->explosionRadius);
    }
  }
}

Routine PowerUpShuffleAnimation::Vibrate() {
  for (int tremor = 0; tremor < Tremors; ++tremor) {
    const bool medium = Random::Effects().Value() > 0.5F;
    medium ? PlayMediumVibration() : PlayLightVibration();
    co_await Seconds(TremorInterval);
  }
  // Comes 5 * 0.3 = 1.5 seconds after the first tremor.
  PlayHeavyVibration();
}

void PowerUpShuffleAnimation::BendGravity(const PowerUpShuffleAnimationData& data) {
  // Has to come before gravity is read: with no level, a shuffle started during another would
  // otherwise take the bent gravity as the default.
  RestoreGravity();
  // Just after the drop the level still eases its gravity to that of play, which is where the shuffle leaves it.
  const Ref<Gameplay::LevelController> level = Gameplay::LevelController::Instance();
  defaultGravity = level ? level->PlayGravity() : Physics::Gravity();
  const auto bend = [this, factor = data.gravityMultiplier](float progress) {
    Physics::SetGravity(defaultGravity * factor.Evaluate(progress));
  };
  // With a delay of 1 second, gravity bends from 1 to 1.25, holds until 3.25 and then returns.
  gravity_tween_ = Tweens::Sequence(this)
                       .Wait(data.gravityResetDelay)
                       .Append(Tweens::Value(this, 0.0F, 1.0F, GravityRampSeconds, bend))
                       .Wait(GravityHoldSeconds)
                       .OnComplete([this] { Physics::SetGravity(defaultGravity); });
}

void PowerUpShuffleAnimation::RestoreGravity() {
  // Without the test, a level load or a disable before the first shuffle would set gravity to the
  // initial zero.
  if (gravity_tween_) Physics::SetGravity(defaultGravity);
  gravity_tween_.Kill();
}

}  // namespace Pellmar::PopUps
