/*
 * Moves and turns nodes in the physics step or in the frame update, and scales each gradual motion
 * by the delta of the clock it runs on. The world's gravity joins two of the components: the
 * controller writes it on every physics step, and the aligner reads it each frame to find which
 * way is up. For both, a vector too short to normalise becomes zero, which stands for no
 * direction.
 */
#include "core/components/motion_components.h"

#include <cmath>

#include "engine/physics/physics.h"

namespace Pellmar {

PELLMAR_REGISTER(GooglyEye)
PELLMAR_REGISTER(GravityAligner)
PELLMAR_REGISTER(GravityController)
PELLMAR_REGISTER(BoneController)
PELLMAR_REGISTER(ZAxisRotate)
PELLMAR_REGISTER(ExplosionEffect)

namespace {

constexpr float AlignedDegrees = 1;

/// The unit vector along `vector`, or none when it is too short to point anywhere.
Vec3 DirectionOf(Vec3 vector) {
  return glm::length(vector) > GravityController::NoDirection ? Normalized(vector) : Vec3(0);
}

float DegreesBetween(Quat one, Quat other) {
  // A quaternion and its negative are the same turn, hence the absolute value. The clamp keeps a
  // dot product rounded just above 1 from making acos return NaN.
  return glm::degrees(2 * std::acos(Clamp01(std::abs(glm::dot(one, other)))));
}

}  // namespace

void GooglyEye::OnPhysicsStep() {
  const Node& eye = *GetNode().Parent();
  // The inverse rotation brings the world-space pull into the eye's own axes. An unturned eye at
  // (3, 0, 0), with a zero start position and the default fields, gives (-3, -1, 0); y is then
  // dropped and the slide is capped to (-0.5, 0, 0).
  const Vec3 pull = glm::inverse(eye.Rotation()) * (-eye.Position() - Direction::Up * gravityEffect) + startPosition;
  Vec3 slide{pull.x, 0, pull.z};
  if (glm::length(slide) > maxDistance) slide = Normalized(slide) * maxDistance;
  GetNode().SetLocalPosition(
      Lerp(GetNode().LocalPosition(), slide + startPosition, Clamp01(moveSpeed * Clock::PhysicsDelta)));
}

void GravityAligner::OnUpdate() {
  Node& node = GetNode();
  const Vec3 up = -DirectionOf(Physics::Gravity());
  // Without gravity the target is the present rotation, so the node keeps its heading.
  const Quat target = up == Vec3(0) ? node.Rotation() : Quat(node.Up(), up) * node.Rotation();
  Quat rotation = Lerp(node.Rotation(), target, Clamp01(alignmentSpeed * Clock::Delta()));
  if (DegreesBetween(rotation, target) < AlignedDegrees) {
    rotation *=
        AngleAxis(bounceIntensity * static_cast<float>(std::sin(Clock::Time() * alignmentSpeed)), Direction::Forward);
  }
  node.SetRotation(rotation);
}

void GravityController::SetGravityDirection(Vec3 direction) {
  gravityDirection = DirectionOf(direction);
}

void GravityController::OnPhysicsStep() {
  Physics::SetGravity(gravityDirection * gravityStrength);
}

void BoneController::OnUpdate() {
  if (boneA && targetA) boneA->SetPosition(targetA->Position());
  if (boneB && targetB) boneB->SetPosition(targetB->Position());
  // This comes after both pins, so the midpoint uses the positions set in this frame.
  if (boneMid && boneA && boneB) boneMid->SetPosition((boneA->Position() + boneB->Position()) / 2.0F);
}

void ZAxisRotate::OnUpdate() {
  const Quat turn = AngleAxis(rotationAmount * rotationSpeed * Clock::Delta(), Direction::Forward);
  // Repeated products would let rounding errors change the quaternion's length.
  GetNode().SetLocalRotation(glm::normalize(GetNode().LocalRotation() * turn));
}

void ExplosionEffect::Explode() {
  const Vec3 center = GetNode().Position();
  for (const Ref<Collider>& collider : Physics::OverlapSphere(center, explosionRadius)) {
    const Ref<RigidBody> body = collider->Get<RigidBody>();
    if (!body) continue;
    // Forces do not move a kinematic body, so it is released before the push.
    body->SetKinematic(false);
    body->AddExplosionForce(explosionForce, center, explosionRadius);
  }
}

}  // namespace Pellmar
