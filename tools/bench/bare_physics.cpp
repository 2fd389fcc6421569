/*
 * Simulates the heap in a Bullet world of its own: the walls become static boxes and the items
 * convex hulls of mass 1, all added by the constructor, after which each Step advances the world
 * once.
 */
#include <btBulletDynamicsCommon.h>

#include <deque>

#include <glm/gtc/type_ptr.hpp>

#include "bench/bare_loop.h"
#include "engine/core/clock.h"
#include "engine/model/model.h"

namespace Pellmar::Bench {

using namespace Engine;

namespace {

btVector3 ToVector(Vec3 value) {
  return {value.x, value.y, value.z};
}

}  // namespace

struct BarePhysics::World {
  void Add(btCollisionShape& shape, float mass, const btTransform& pose) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    btRigidBody& body = Bodies.emplace_back(mass, nullptr, &shape, inertia);
    // Set before the body is added, since Bullet works out its bounds in the broadphase on adding.
    body.setWorldTransform(pose);
    Dynamics.addRigidBody(&body);
  }

  /// Held in place, as the simulation keeps pointers to them.
  std::deque<btBoxShape> Walls;
  std::deque<btConvexHullShape> Hulls;
  std::deque<btRigidBody> Bodies;
  btDefaultCollisionConfiguration Configuration;
  btCollisionDispatcher Dispatcher{&Configuration};
  btDbvtBroadphase Broadphase;
  btSequentialImpulseConstraintSolver Solver;
  // Declared last, so it is destroyed first, while the bodies, shapes and solver parts it points
  // to still exist.
  btDiscreteDynamicsWorld Dynamics{&Dispatcher, &Broadphase, &Solver, &Configuration};
};

BarePhysics::BarePhysics(const Heap& heap) : world_(std::make_unique<World>()) {
  world_->Dynamics.setGravity(ToVector(heap.Gravity));
  for (const Bounds& wall : heap.Walls) {
    // A Bullet box takes half extents: a wall 4 wide passes 2.
    world_->Add(world_->Walls.emplace_back(ToVector(wall.Size() / 2.0F)), 0,
                btTransform(btQuaternion::getIdentity(), ToVector(wall.Center())));
  }
  for (const Heap::Item& item : heap.Items) {
    const std::vector<Vec3>& hull = item.Shape->Hull();
    btTransform pose;
    pose.setFromOpenGLMatrix(glm::value_ptr(item.Pose));
    world_->Add(world_->Hulls.emplace_back(&hull.front().x, static_cast<int>(hull.size()), sizeof(Vec3)), 1, pose);
  }
}

BarePhysics::~BarePhysics() = default;

void BarePhysics::Step() {
  // With 0 substeps Bullet makes one step of exactly this length, rather than saving up time for
  // fixed steps of its own.
  world_->Dynamics.stepSimulation(Clock::PhysicsDelta, 0);
}

void BarePhysics::SetGravity(Vec3 gravity) {
  world_->Dynamics.setGravity(ToVector(gravity));
}

Physics::Pairs BarePhysics::MovingPairs() const {
  return Physics::MovingPairs(world_->Dynamics);
}

}  // namespace Pellmar::Bench
