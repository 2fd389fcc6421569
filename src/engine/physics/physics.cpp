#include "engine/physics/physics.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <limits>
#include <unordered_map>

#include "engine/core/frame.h"
#include "engine/physics/physics_body.h"

namespace Pellmar::Engine {
namespace {

constexpr Vec3 EarthGravity{0, -9.81F, 0};
constexpr float SecondsStillBeforeSleep = 0.5F;
constexpr float TouchDistance = 0.02F;

Vec3 world_gravity = EarthGravity;
// Not a smart pointer: at exit, bodies may outlive any static. It is deleted when the engine resets.
PhysicsWorld* the_world = nullptr;

void FollowNodes() {
  for (PhysicsBody* body : PhysicsWorld::Get().Bodies) Guarded([body] { body->FollowNode(); });
}

void Step() {
  if (the_world == nullptr) return;
  FollowNodes();
  for (PhysicsBody* body : the_world->Bodies) body->BeforeStep();
  if (Physics::AwakeCount() > 0) {
    the_world->Native.stepSimulation(Clock::PhysicsDelta, 0);
    the_world->Native.Islands().Release();
  }
  for (PhysicsBody* body : the_world->Bodies) body->AfterStep();
}

bool Touches(const btPersistentManifold& pair) {
  for (int point = 0; point < pair.getNumContacts(); ++point) {
    if (pair.getContactPoint(point).getDistance() < TouchDistance) return true;
  }
  return false;
}

/// What each body of the pairs touches, other bodies in the order of their pairs, each once: one pass over the pairs,
/// which in a large heap are many more than the bodies that listen.
std::unordered_map<const btCollisionObject*, std::vector<Ref<Node>>> NodesTouching() {
  std::unordered_map<const btCollisionObject*, std::vector<Ref<Node>>> touching;
  const auto note = [&](const btCollisionObject* body, const btCollisionObject* other) {
    std::vector<Ref<Node>>& touched = touching[body];
    const Ref<Node> node = static_cast<Node*>(other->getUserPointer());
    if (std::ranges::count(touched, node) == 0) touched.push_back(node);
  };
  for (int i = 0; i < the_world->Dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& pair = *the_world->Dispatcher.getManifoldByIndexInternal(i);
    if (!Touches(pair)) continue;
    note(pair.getBody0(), pair.getBody1());
    note(pair.getBody1(), pair.getBody0());
  }
  return touching;
}

void ReportContacts() {
  if (the_world == nullptr) return;
  std::unordered_map<const btCollisionObject*, std::vector<Ref<Node>>> touching = NodesTouching();
  // By index, since handlers may add and remove bodies.
  for (std::size_t i = 0; i < the_world->Bodies.size(); ++i) {
    PhysicsBody& body = *the_world->Bodies[i];
    if (!body.IsDynamic() || !body.Owner()->OnContact.HasSubscribers()) continue;
    const auto touched = touching.find(&body.Native());
    body.ReportContacts(touched == touching.end() ? std::vector<Ref<Node>>{} : std::move(touched->second));
  }
}

void Interpolate() {
  if (the_world == nullptr) return;
  FollowNodes();
  for (PhysicsBody* body : the_world->Bodies) body->MoveNode(Clock::PhysicsBlend());
}

/// Calls `visit` with each solid collider of these layers.
template <class Visit>
void ForEachCollider(LayerMask layers, Visit visit) {
  for (const PhysicsBody* body : PhysicsWorld::Get().Bodies) {
    for (Collider* collider : body->Colliders()) {
      if (layers.Has(collider->GetNode().Layer())) visit(*collider);
    }
  }
}

bool PassesNear(const Ray& ray, const Bounds& bounds) {
  const Vec3 to_center = bounds.Center() - ray.Origin;
  return glm::length(glm::cross(to_center, ray.Direction)) <= glm::length(bounds.Size()) / 2;
}

const FrameHook StepHook(Phase::Physics, &Step);
const FrameHook ContactHook(Phase::AfterPhysics, &ReportContacts);
const FrameHook InterpolationHook(Phase::Interpolation, &Interpolate);
const FrameHook ResetHook(Phase::Reset, [] {
  delete std::exchange(the_world, nullptr);
  world_gravity = EarthGravity;
});

}  // namespace

void LocalIslands::updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) {
  const btCollisionObjectArray& objects = world->getCollisionObjectArray();
  int index = 0;
  for (int i = 0; i < objects.size(); ++i) {
    if (!objects[i]->isStaticOrKinematicObject()) objects[i]->setIslandTag(index++);
    objects[i]->setCompanionId(-1);
    objects[i]->setHitFraction(1);
  }
  initUnionFind(index);
  const auto moving = [](const btCollisionObject* body) {
    return body->getActivationState() == ACTIVE_TAG || body->getActivationState() == DISABLE_DEACTIVATION;
  };
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    const btPersistentManifold& pair = *dispatcher->getManifoldByIndexInternal(i);
    const btCollisionObject* one = pair.getBody0();
    const btCollisionObject* other = pair.getBody1();
    if (pair.getNumContacts() == 0 || !one->mergesSimulationIslands() || !other->mergesSimulationIslands()) continue;
    if (moving(one) || moving(other)) getUnionFind().unite(one->getIslandTag(), other->getIslandTag());
  }
}

void LocalIslands::storeIslandActivationState(btCollisionWorld* world) {
  btSimulationIslandManager::storeIslandActivationState(world);
  const btCollisionObjectArray& objects = world->getCollisionObjectArray();
  std::vector<bool> stirred(objects.size(), false);
  for (int i = 0; i < objects.size(); ++i) {
    const btCollisionObject* body = objects[i];
    const int state = body->getActivationState();
    if (body->getIslandTag() >= 0 && (state == ACTIVE_TAG || state == DISABLE_DEACTIVATION))
      stirred[body->getIslandTag()] = true;
  }
  // The rest sleep now. The solver would push a sleeping body that a woken one lies on as if it could move, and then
  // not move it, so for this step it weighs as much as the floor.
  for (int i = 0; i < objects.size(); ++i) {
    btRigidBody* body = btRigidBody::upcast(objects[i]);
    if (body == nullptr || body->getIslandTag() < 0 || stirred[body->getIslandTag()] || body->getInvMass() == 0)
      continue;
    body->setActivationState(ISLAND_SLEEPING);
    body->setIslandTag(-1);
    body->setLinearVelocity({0, 0, 0});
    body->setAngularVelocity({0, 0, 0});
    held_.push_back({body, 1 / body->getInvMass(), body->getLocalInertia()});
    body->setMassProps(0, {0, 0, 0});
  }
}

void LocalIslands::Release() {
  for (const Held& held : held_) {
    held.Body->setMassProps(held.Mass, held.Inertia);
    held.Body->updateInertiaTensor();
  }
  held_.clear();
}

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                             btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
  // The world frees its island manager as it made it.
  m_islandManager->~btSimulationIslandManager();
  btAlignedFree(m_islandManager);
  m_islandManager = new (btAlignedAlloc(sizeof(LocalIslands), 16)) LocalIslands;
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
  releasePredictiveContacts();
  btDiscreteDynamicsWorld::removeRigidBody(body);
}

PhysicsWorld& PhysicsWorld::Get() {
  if (the_world == nullptr) the_world = new PhysicsWorld;
  return *the_world;
}

/// Bullet links every entry of its pools into a free list when it makes them, which makes the whole pool resident from
/// the start. These hold the contacts of a level's pile of items; a larger pile allocates what more it needs.
btDefaultCollisionConstructionInfo PhysicsWorld::PoolSizes() {
  constexpr int PoolEntries = 1024;
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = PoolEntries;
  sizes.m_defaultMaxCollisionAlgorithmPoolSize = PoolEntries;
  return sizes;
}

PhysicsWorld::PhysicsWorld() {
  gDeactivationTime = SecondsStillBeforeSleep;
  Native.setForceUpdateAllAabbs(false);
  // The solver sets up every body of a batch with the step's gravity and adds that to the body's speed as the batch
  // ends, and it takes a pair with the batch of one body's island. Here a pair may join bodies of two islands, as two
  // whose bounds overlap without touching do: solved a few islands at a time, such a body was set up in two or more
  // batches and fell two to four times as fast. So all that is awake is solved as one batch.
  Native.getSolverInfo().m_minimumSolverBatchSize = std::numeric_limits<int>::max();
}

Vec3 Physics::Gravity() {
  return world_gravity;
}

void Physics::SetGravity(Vec3 gravity) {
  if (std::exchange(world_gravity, gravity) == gravity) return;
  for (PhysicsBody* body : PhysicsWorld::Get().Bodies) body->Native().activate();
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float max_distance, LayerMask layers) {
  const Ray unit{ray.Origin, Normalized(ray.Direction)};
  const btTransform from = ToBullet(unit.Origin, NoRotation);
  const btTransform to = ToBullet(unit.At(max_distance), NoRotation);
  std::vector<RayHit> hits;
  btCollisionObject probe;
  ForEachCollider(layers, [&](Collider& collider) {
    if (!PassesNear(unit, collider.WorldBounds())) return;
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &probe, &collider.ScaledShape(), ShapePose(collider), result);
    if (!result.hasHit()) return;
    hits.push_back({collider, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                    result.m_closestHitFraction * max_distance});
  });
  std::ranges::stable_sort(hits, {}, &RayHit::Distance);
  return hits;
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float max_distance, LayerMask layers) {
  const std::vector<RayHit> hits = RaycastAll(ray, max_distance, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  std::vector<Ref<Collider>> found;
  ForEachCollider(layers, [&](Collider& collider) {
    btGjkEpaSolver2::sResults result{};
    const float distance =
        btGjkEpaSolver2::SignedDistance(ToBullet(center), 0, &collider.ScaledShape(), ShapePose(collider), result);
    const bool inside = distance == SIMD_INFINITY && collider.WorldBounds().Contains(center);
    if (inside || distance <= radius) found.emplace_back(collider);
  });
  return found;
}

Physics::Pairs Physics::MovingPairs() {
  return the_world == nullptr ? Pairs{} : MovingPairs(the_world->Native);
}

Physics::Pairs Physics::MovingPairs(btCollisionWorld& world) {
  Pairs pairs;
  const auto moves = [](const void* body) {
    return !static_cast<const btCollisionObject*>(body)->isStaticOrKinematicObject();
  };
  const btBroadphasePairArray& overlapping = world.getPairCache()->getOverlappingPairArray();
  for (int i = 0; i < overlapping.size(); ++i) {
    if (moves(overlapping[i].m_pProxy0->m_clientObject) && moves(overlapping[i].m_pProxy1->m_clientObject))
      ++pairs.Overlapping;
  }
  btDispatcher& dispatcher = *world.getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& pair = *dispatcher.getManifoldByIndexInternal(i);
    if (moves(pair.getBody0()) && moves(pair.getBody1()) && Touches(pair)) ++pairs.Touching;
  }
  return pairs;
}

void Physics::Renew() {
  if (the_world == nullptr) return;
  for (PhysicsBody* body : the_world->Bodies) body->Invalidate();
  // Its ids and tree start again only once it holds nothing.
  the_world->Broadphase.resetPool(&the_world->Dispatcher);
}

int Physics::AwakeCount() {
  return static_cast<int>(std::ranges::count_if(PhysicsWorld::Get().Bodies, &PhysicsBody::IsAwake));
}

}  // namespace Pellmar::Engine
