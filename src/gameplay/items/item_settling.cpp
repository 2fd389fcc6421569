#include "gameplay/items/item_settling.h"

#include "engine/physics/rigid_body.h"

namespace Pellmar::Gameplay {

PELLMAR_REGISTER(ItemSettling)

namespace {

/// The camera looks straight down on the board.
constexpr Vec3 TowardsCamera = Direction::Up;

/// How hard the readable side is drawn up, and how much tumbling is damped, in a second: in the air, where nothing
/// holds the item, it turns over as a leaf does; in the heap, gravity and its neighbours have the larger say.
constexpr float FallingStiffness = 60;
constexpr float FallingDamping = 6;
constexpr float HeapStiffness = 18;
constexpr float HeapDamping = 3;
/// Downward speeds between which an item counts as falling freely.
constexpr float FallingFrom = 2;
constexpr float FallingFully = 6;
/// The pull lasts so long of the body's waking time, then fades for good, so that a heap that cannot do better still
/// sleeps: a body that is woken again, as when a neighbour moves, is left to gravity, or each would wake the next.
constexpr float SettleSeconds = 2.5F;
constexpr float FadeSeconds = 0.5F;
constexpr float MinimalTurn = 1e-4F;

}  // namespace

float ItemSettling::Facing() const {
  return glm::dot(GetNode().Rotation() * Normalized(Face), TowardsCamera);
}

void ItemSettling::OnPhysicsStep() {
  if (!body_) body_ = Get<RigidBody>();
  const Ref<RigidBody> body = body_;
  if (!body || body->IsSleeping()) return;
  awake_seconds_ += Clock::PhysicsDelta;
  const float share = std::clamp(1 - (awake_seconds_ - SettleSeconds) / FadeSeconds, 0.0F, 1.0F);
  if (share == 0) return;

  Vec3 face = GetNode().Rotation() * Normalized(Face);
  if (TwoSided && glm::dot(face, TowardsCamera) < 0) face = -face;
  Vec3 axis = glm::cross(face, TowardsCamera);
  // A side that must show turns over at full strength, and any way over will do when it lies face down.
  if (glm::dot(face, TowardsCamera) < 0) axis = glm::length(axis) > MinimalTurn ? Normalized(axis) : Direction::Right;

  const float falling = std::clamp((-body->Velocity().y - FallingFrom) / (FallingFully - FallingFrom), 0.0F, 1.0F);
  const float stiffness = std::lerp(HeapStiffness, FallingStiffness, falling);
  const float damping = std::lerp(HeapDamping, FallingDamping, falling);
  const Vec3 spin = body->AngularVelocity();
  const Vec3 tumbling = spin - glm::dot(spin, TowardsCamera) * TowardsCamera;
  body->AddTorque((axis * stiffness - tumbling * damping) * (share * Clock::PhysicsDelta), ForceMode::VelocityChange);
}

}  // namespace Pellmar::Gameplay
