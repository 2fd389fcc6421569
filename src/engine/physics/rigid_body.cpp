/*
 * Carries one node's settings and pushes to a simulated body that exists while the component is
 * enabled. A changed setting marks the body invalid, and its next `FollowNode` rebuilds it; forces
 * and velocities go through `Movable`, which makes that call first. Without a body, getters return
 * zero and pushes do nothing.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_body.h"

namespace Pellmar::Engine {

PELLMAR_REGISTER(RigidBody)

void RigidBody::OnEnable() {
  body_ = std::make_shared<PhysicsBody>(GetNode(), this);
  RegroupColliders();
}

void RigidBody::OnDisable() {
  body_.reset();
  RegroupColliders();
}

void RigidBody::RegroupColliders() {
  for (const Ref<Collider>& collider : GetAllInChildren<Collider>(Search::All)) {
    // Colliders that have no body at this moment are passed over.
    if (collider->body_) collider->Join();
  }
}

void RigidBody::OnFieldsChanged() {
  if (body_) body_->Invalidate();
}

void RigidBody::SetKinematic(bool kinematic) {
  // The new value is stored even without a body, so one made later finds it. Setting the same
  // value again keeps the velocity.
  if (std::exchange(Kinematic, kinematic) == kinematic || !body_) return;
  body_->Invalidate();
  body_->Native().setLinearVelocity({0, 0, 0});
  body_->Native().setAngularVelocity({0, 0, 0});
}

void RigidBody::SetConstraints(Vec3 frozen_position, Vec3 frozen_rotation) {
  FreezePosition = frozen_position;
  FreezeRotation = frozen_rotation;
  OnFieldsChanged();
}

PhysicsBody* RigidBody::Movable() const {
  if (!body_ || Kinematic) return nullptr;
  // Moves and rebuilds still pending come first, so that the push acts on the up-to-date body.
  // Bullet does not move a sleeping body whatever its velocity, hence the waking.
  body_->FollowNode();
  body_->Native().activate();
  return body_.get();
}

Vec3 RigidBody::Velocity() const {
  return body_ ? FromBullet(body_->Native().getLinearVelocity()) : Vec3(0);
}

void RigidBody::SetVelocity(Vec3 velocity) {
  if (PhysicsBody* body = Movable()) body->Native().setLinearVelocity(ToBullet(velocity));
}

Vec3 RigidBody::AngularVelocity() const {
  return body_ ? FromBullet(body_->Native().getAngularVelocity()) : Vec3(0);
}

void RigidBody::SetAngularVelocity(Vec3 radians_per_second) {
  if (PhysicsBody* body = Movable()) body->Native().setAngularVelocity(ToBullet(radians_per_second));
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (mode == ForceMode::VelocityChange) return SetVelocity(Velocity() + force);
  // A force becomes the impulse of one step: 10 over a step of 0.02 s gives 0.2, which adds a
  // speed of 0.1 to a mass of 2. A lasting push must be added again for each step.
  const float seconds = mode == ForceMode::Force ? Clock::PhysicsDelta : 1;
  if (PhysicsBody* body = Movable()) body->Native().applyCentralImpulse(ToBullet(force * seconds));
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  if (mode == ForceMode::VelocityChange) return SetAngularVelocity(AngularVelocity() + torque);
  const float seconds = mode == ForceMode::Force ? Clock::PhysicsDelta : 1;
  if (PhysicsBody* body = Movable()) body->Native().applyTorqueImpulse(ToBullet(torque * seconds));
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode) {
  const Vec3 away = GetNode().Position() - center;
  // With a radius of 10, a node 2.5 away gets 0.75 of the force; from 10 outwards the share is not
  // positive and nothing is added.
  const float share = radius > 0 ? 1 - glm::length(away) / radius : 1;
  const Vec3 direction = Normalized(away);
  if (share > 0) AddForce((direction == Vec3(0) ? Direction::Up : direction) * force * share, mode);
}

bool RigidBody::IsSleeping() const {
  return !body_ || Kinematic || !body_->Native().isActive();
}

}  // namespace Pellmar::Engine
