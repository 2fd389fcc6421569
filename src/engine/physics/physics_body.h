#pragma once

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <optional>
#include <vector>

#include "engine/physics/physics.h"

// The simulation behind `RigidBody` and `Collider`. Internal to this folder.
namespace Pellmar::Engine {

inline btVector3 ToBullet(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btTransform ToBullet(Vec3 position, Quat q) {
  return btTransform({q.x, q.y, q.z, q.w}, ToBullet(position));
}
/// Where the collider's `ScaledShape` is in the world.
btTransform ShapePose(const Collider& collider);

/// One body of the simulation: a `RigidBody` with its colliders, or a lone collider that stands still.
class PhysicsBody {
 public:
  PhysicsBody(Node& node, Ref<RigidBody> owner);
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;
  ~PhysicsBody();

  Ref<RigidBody> Owner() const { return owner_; }
  const std::vector<Collider*>& Colliders() const { return colliders_; }
  btRigidBody& Native() { return native_; }
  bool IsDynamic() const { return owner_ && !owner_->IsKinematic(); }
  bool IsAwake() const { return in_world_ && IsDynamic() && native_.isActive(); }

  void Add(Collider& collider);
  void Remove(Collider& collider);
  /// Takes the body out of the simulation until the next `FollowNode` rebuilds it.
  void Invalidate();
  /// Brings the simulation up to date with what the game did to the nodes.
  void FollowNode();
  void BeforeStep();
  void AfterStep();
  /// Puts the node between the last two steps' poses.
  void MoveNode(float blend);
  /// Raises the owner's `OnContact` for these nodes.
  void ReportContacts(std::vector<Ref<Node>> touched);

 private:
  struct Pose {
    Vec3 Position{0};
    Quat Rotation = NoRotation;
    bool operator==(const Pose&) const = default;
  };

  std::vector<Vec3> ShapeSignature() const;
  void Rebuild();
  void Reshape();
  void BuildShape();
  void ApplySettings();
  /// Puts the body where its node is.
  void Place();
  void Teleport();
  void WakeNeighbours() const;
  /// Wakes the bodies that rest on or against this one.
  void WakeTouching();
  void NoteNodePose();

  Node& node_;
  Ref<RigidBody> owner_;
  std::vector<Collider*> colliders_;
  btEmptyShape no_shape_;
  /// The shape of a body of several colliders, held in place like the others.
  std::optional<btCompoundShape> compound_;
  btRigidBody native_;
  /// From the node to the centre of mass.
  btTransform offset_ = btTransform::getIdentity();
  bool in_world_ = false;

  std::vector<Vec3> shape_signature_;
  std::uint32_t seen_version_ = 0;
  Pose seen_;
  Pose previous_;
  Pose current_;
  Pose shown_;
  std::vector<Ref<Node>> touching_;
  /// Since it last woke.
  float awake_seconds_ = 0;
};

/// Bullet's islands join all that overlap, so a heap is one island and one waking body wakes it all. These join only
/// what a moving body touches: a body at rest wakes when something moving touches it, and the sleeping bodies that a
/// woken one lies on hold still for the step, like the floor.
class LocalIslands : public btSimulationIslandManager {
 public:
  void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;
  void storeIslandActivationState(btCollisionWorld* world) override;
  /// Gives the bodies held still for the step their mass back.
  void Release();

 private:
  struct Held {
    btRigidBody* Body;
    btScalar Mass;
    btVector3 Inertia;
  };
  std::vector<Held> held_;
};

struct DynamicsWorld : btDiscreteDynamicsWorld {
  DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                btCollisionConfiguration* configuration);
  DynamicsWorld(const DynamicsWorld&) = delete;
  DynamicsWorld& operator=(const DynamicsWorld&) = delete;
  LocalIslands& Islands() { return static_cast<LocalIslands&>(*m_islandManager); }
  /// The contacts that a fast body foresees last only for the step that made them, but are let go at the start of the
  /// next, which a sleeping world never takes: a body leaving the world must not leave them pointing at it.
  void removeRigidBody(btRigidBody* body) override;
};

/// The one simulation, made on first use.
struct PhysicsWorld {
  static PhysicsWorld& Get();
  PhysicsWorld();

  static btDefaultCollisionConstructionInfo PoolSizes();

  btDefaultCollisionConfiguration Configuration{PoolSizes()};
  btCollisionDispatcher Dispatcher{&Configuration};
  btDbvtBroadphase Broadphase;
  btSequentialImpulseConstraintSolver Solver;
  DynamicsWorld Native{&Dispatcher, &Broadphase, &Solver, &Configuration};
  /// Oldest first.
  std::vector<PhysicsBody*> Bodies;
};

}  // namespace Pellmar::Engine
