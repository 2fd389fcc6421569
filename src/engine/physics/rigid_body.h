#pragma once

#include <memory>

#include "engine/core/component.h"

namespace Pellmar::Engine {

class PhysicsBody;

/// A force acts for one physics step; an impulse at once; a velocity change at once and whatever the mass.
enum class ForceMode { Force, Impulse, VelocityChange };

struct Contact {
  /// The node of the other body, or of the collider that stands still.
  Ref<Node> Other;
  /// False while a contact that began earlier lasts.
  bool Began = false;
};

/// Lets physics move its node, with the colliders on and below it. Moving the node in code moves the body there.
/// Forces do nothing to a kinematic or disabled body.
class RigidBody : public Component {
  PELLMAR_CLASS(RigidBody, Component)

 public:
  float Mass = 1;
  /// The share of speed lost in a second.
  float Drag = 0;
  float AngularDrag = 0.05F;
  /// In radians a second.
  float MaxAngularSpeed = 7;
  /// While it both moves and turns slower than this it keeps no momentum, which stops a heap from creeping. It must
  /// be less than the speed that gravity adds in one step, or the body cannot begin to fall.
  float RestSpeed = 0;
  /// Awake longer than this, a body sleeps ever more readily: the speeds below which it counts as still grow by their
  /// own size in each further half second, so that a pile whose bodies jitter in place against one another comes to
  /// rest. 0 leaves them as they are.
  float SettleSeconds = 0;
  bool UseGravity = true;
  /// Sweeps fast moves, so that the body cannot pass through walls.
  bool Continuous = true;

  /// Raised after each physics step for everything that the body touches.
  Event<Contact> OnContact;

  /// A kinematic body moves only with its node, and others collide with it.
  bool IsKinematic() const { return Kinematic; }
  void SetKinematic(bool kinematic);
  /// Each world axis is 1 to freeze it and 0 to leave it free.
  void SetConstraints(Vec3 frozen_position, Vec3 frozen_rotation);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 radians_per_second);
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  /// Pushes away from `center`, fading to nothing at `radius`; a radius of 0 reaches everything in full.
  void AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode = ForceMode::Force);
  /// Also true of a kinematic body.
  bool IsSleeping() const;
  /// Call it after changing the public fields of an enabled body.
  void OnFieldsChanged() override;

 private:
  friend class Collider;
  friend class PhysicsBody;

  void OnEnable() override;
  void OnDisable() override;
  void RegroupColliders();
  /// Null unless forces can move it.
  PhysicsBody* Movable() const;

  bool Kinematic = false;
  Vec3 FreezePosition{0};
  Vec3 FreezeRotation{0};
  std::shared_ptr<PhysicsBody> body_;

  PELLMAR_FIELDS(Mass, Drag, AngularDrag, MaxAngularSpeed, RestSpeed, SettleSeconds, UseGravity, Continuous, Kinematic,
                 FreezePosition, FreezeRotation)
};

}  // namespace Pellmar::Engine
