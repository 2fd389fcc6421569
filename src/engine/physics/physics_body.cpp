/*
 * Ties one Bullet rigid body to a node and its colliders, in both directions. Before a step,
 * FollowNode compares the node with what was last noted and rebuilds, reshapes or teleports the
 * body; BeforeStep then sets gravity, drag and sleeping speeds, and AfterStep reads the new pose
 * back. MoveNode writes a blend of the last two poses to the node and notes it, so that it is not
 * taken for an outside move. Adding or removing a collider only takes the body out of the
 * simulation, and the next FollowNode puts it back.
 */
#include "engine/physics/physics_body.h"

namespace Pellmar::Engine {
namespace {

constexpr float SleepSpeed = 0.6F;
constexpr float SleepSpin = 0.7F;
/// Past the body's `SettleSeconds`, its sleeping speeds grow by their own size in each such span.
constexpr float SettleGrowthSeconds = 0.5F;
constexpr float WakeReach = 0.2F;
/// How far apart two bodies still rest on one another.
constexpr float TouchReach = 0.05F;
/// Of its longest side: a body that grows further than this into another wakes to get out of it.
constexpr float DeepShare = 0.15F;

}  // namespace

// Shapes are built around the centre of LocalBounds, so that centre is the origin here. Scale is
// left out because ScaledShape already carries it.
btTransform ShapePose(const Collider& collider) {
  return ToBullet(collider.GetNode().LocalToWorld(collider.LocalBounds().Center()), collider.GetNode().Rotation());
}

PhysicsBody::PhysicsBody(Node& node, Ref<RigidBody> owner)
    : node_(node), owner_(owner), native_(0, nullptr, &no_shape_) {
  native_.setUserPointer(&node);
  native_.setSleepingThresholds(SleepSpeed, SleepSpin);
  // Otherwise Bullet would give the body the world's gravity on adding it; BeforeStep sets gravity
  // for each body by its own settings.
  native_.setFlags(BT_DISABLE_WORLD_GRAVITY);
  PhysicsWorld::Get().Bodies.push_back(this);
}

PhysicsBody::~PhysicsBody() {
  Invalidate();
  std::erase(PhysicsWorld::Get().Bodies, this);
}

void PhysicsBody::Add(Collider& collider) {
  Invalidate();
  colliders_.push_back(&collider);
}

void PhysicsBody::Remove(Collider& collider) {
  Invalidate();
  std::erase(colliders_, &collider);
}

void PhysicsBody::Invalidate() {
  if (!std::exchange(in_world_, false)) return;
  // Must come before the shape is swapped below, since WakeTouching does nothing for a body that
  // has no_shape_.
  WakeTouching();
  PhysicsWorld::Get().Native.removeRigidBody(&native_);
  // Lets go of the colliders' shapes: Collider::Reshape destroys its shape right after leaving the
  // body.
  native_.setCollisionShape(&no_shape_);
}

void PhysicsBody::WakeNeighbours() const {
  if (native_.getCollisionShape() == &no_shape_) return;
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
      return true;
    }
  } waker;
  const btBroadphaseProxy& own = *native_.getBroadphaseHandle();
  const btVector3 reach = ToBullet(Vec3(WakeReach));
  PhysicsWorld::Get().Broadphase.aabbTest(own.m_aabbMin - reach, own.m_aabbMax + reach, waker);
}

/// By a contact test rather than the pairs' contacts, which a body that changed size asleep no longer has.
void PhysicsBody::WakeTouching() {
  if (native_.getCollisionShape() == &no_shape_) return;
  struct Waker : btCollisionWorld::ContactResultCallback {
    explicit Waker(const btCollisionObject& own) : Own(own) { m_closestDistanceThreshold = TouchReach; }
    btScalar addSingleResult(btManifoldPoint& /*point*/, const btCollisionObjectWrapper* a, int /*part_a*/,
                             int /*index_a*/, const btCollisionObjectWrapper* b, int /*part_b*/,
                             int /*index_b*/) override {
      for (const btCollisionObjectWrapper* side : {a, b}) {
        if (side->getCollisionObject() != &Own) const_cast<btCollisionObject*>(side->getCollisionObject())->activate();
      }
      return 0;
    }
    const btCollisionObject& Own;
  } waker(native_);
  PhysicsWorld::Get().Native.contactTest(&native_, waker);
}

/// Differs when the colliders have changed size or place within the body.
std::vector<Vec3> PhysicsBody::ShapeSignature() const {
  std::vector<Vec3> signature;
  signature.reserve(colliders_.size() * 2);
  for (const Collider* collider : colliders_) {
    const Node& node = collider->GetNode();
    signature.push_back(node.WorldScale());
    // The position of the body's own node is left out, as moving that node moves the whole body
    // and does not change its shape.
    if (&node != &node_) signature.push_back(node.LocalPosition());
  }
  return signature;
}

void PhysicsBody::FollowNode() {
  // One number stands for the poses of all the nodes involved. NoteNodePose must add up the same
  // versions, or every call would go past the early return.
  std::uint32_t version = node_.PoseVersion();
  for (const Collider* collider : colliders_) version += collider->GetNode().PoseVersion();
  if (in_world_ && version == seen_version_) return;

  const bool moved = Pose{node_.Position(), node_.Rotation()} != seen_;
  if (!in_world_) {
    Rebuild();
  } else if (ShapeSignature() != shape_signature_) {
    // Only a sleeping body that stayed in place is reshaped where it lies; any other goes out of
    // the simulation and in again, which wakes it and its neighbours.
    if (!moved && IsDynamic() && !native_.isActive()) {
      Reshape();
    } else {
      Rebuild();
    }
  } else if (moved) {
    // The first call uses the bounds from before the move and wakes what lay around the old place;
    // the second, after the bounds are updated, wakes what is around the new one.
    WakeNeighbours();
    Teleport();
    PhysicsWorld::Get().Native.updateSingleAabb(&native_);
    WakeNeighbours();
  }
  NoteNodePose();
}

void PhysicsBody::NoteNodePose() {
  seen_ = {node_.Position(), node_.Rotation()};
  seen_version_ = node_.PoseVersion();
  for (const Collider* collider : colliders_) seen_version_ += collider->GetNode().PoseVersion();
}

// The order matters: inertia is computed from the new shape, the world inertia tensor in Teleport
// from that inertia, and the bounds on adding from both shape and pose.
void PhysicsBody::Rebuild() {
  Invalidate();
  shape_signature_ = ShapeSignature();
  BuildShape();
  ApplySettings();
  Teleport();
  const bool dynamic = IsDynamic();
  const int group = dynamic ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
  // Bodies that cannot move pair only with those that can, never with one another. A body with no
  // colliders gets a mask of 0 and pairs with nothing.
  const int collides_with = dynamic ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::DefaultFilter;
  PhysicsWorld::Get().Native.addRigidBody(&native_, group, colliders_.empty() ? 0 : collides_with);
  in_world_ = true;
  if (dynamic) native_.forceActivationState(ACTIVE_TAG);
  native_.setDeactivationTime(0);
  WakeNeighbours();
}

/// A sleeping body that only changed size keeps sleeping, and so do its neighbours, unless it has grown deep into
/// something: an item that swells a little to be noticed does not stir the heap it lies in.
void PhysicsBody::Reshape() {
  PhysicsWorld& world = PhysicsWorld::Get();
  // The pairs' contact algorithms know the old shape.
  world.Broadphase.getOverlappingPairCache()->cleanProxyFromPairs(native_.getBroadphaseHandle(), &world.Dispatcher);
  shape_signature_ = ShapeSignature();
  BuildShape();
  ApplySettings();
  // Teleport would also activate the body, which is to stay asleep unless the depth test below
  // wakes it.
  Place();
  world.Native.updateSingleAabb(&native_);

  struct Deepest : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* /*a*/, int /*part_a*/,
                             int /*index_a*/, const btCollisionObjectWrapper* /*b*/, int /*part_b*/,
                             int /*index_b*/) override {
      // Bullet gives overlap as a negative distance, so Depth ends as the deepest overlap, or 0
      // when there is none.
      Depth = std::max(Depth, -point.getDistance());
      return 0;
    }
    btScalar Depth = 0;
  } deepest;
  world.Native.contactTest(&native_, deepest);
  btVector3 low;
  btVector3 high;
  native_.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
  const btVector3 size = high - low;
  // With bounds 2 units long, the body wakes once it is more than 0.3 deep in another.
  if (deepest.Depth > DeepShare * std::max({size.x(), size.y(), size.z()})) native_.activate();
}

void PhysicsBody::BuildShape() {
  const btTransform to_node = ToBullet(node_.Position(), node_.Rotation()).inverse();
  offset_.setIdentity();
  compound_.reset();
  if (colliders_.size() == 1) {
    // Bullet takes the body's origin as its centre of mass, so a single shape sits at the origin
    // and offset_ leads there from the node. With an unturned node at (1, 0, 0) and a centre 0.5
    // above it, the body is at (1, 0.5, 0), and AfterStep takes the offset off again.
    offset_ = to_node * ShapePose(*colliders_.front());
    native_.setCollisionShape(&colliders_.front()->ScaledShape());
  } else if (!colliders_.empty()) {
    btCompoundShape& compound = compound_.emplace();
    for (Collider* collider : colliders_)
      compound.addChildShape(to_node * ShapePose(*collider), &collider->ScaledShape());
    native_.setCollisionShape(&compound);
  }
}

void PhysicsBody::ApplySettings() {
  // The simulation multiplies the two surfaces' values; with roots, like on like gives the authored value.
  native_.setFriction(colliders_.empty() ? 0 : std::sqrt(colliders_.front()->Friction));
  native_.setRestitution(colliders_.empty() ? 0 : std::sqrt(colliders_.front()->Bounciness));
  if (!IsDynamic()) {
    native_.setMassProps(0, {0, 0, 0});
    native_.setLinearVelocity({0, 0, 0});
    native_.setAngularVelocity({0, 0, 0});
    return;
  }
  const RigidBody& settings = *owner_;
  btVector3 inertia = ToBullet(Vec3(settings.Mass));
  float thinnest = 0;
  if (!colliders_.empty()) {
    native_.getCollisionShape()->calculateLocalInertia(settings.Mass, inertia);
    const Vec3 size = colliders_.front()->LocalBounds().Size() * glm::abs(colliders_.front()->GetNode().WorldScale());
    thinnest = std::min({size.x, size.y, size.z});
  }
  native_.setMassProps(settings.Mass, inertia);
  native_.setLinearFactor(ToBullet(1.0F - settings.FreezePosition));
  native_.setAngularFactor(ToBullet(1.0F - settings.FreezeRotation));
  // A threshold of 0 turns Bullet's continuous test off. For a collider of 1 by 0.4 by 2 units,
  // the sweep starts at 0.4 units of motion in a step, with a sphere of radius 0.1.
  native_.setCcdMotionThreshold(settings.Continuous ? thinnest : 0);
  native_.setCcdSweptSphereRadius(thinnest / 4);
}

void PhysicsBody::Place() {
  // With all three equal, MoveNode has nothing to blend, so the node does not glide from the old
  // place to the new.
  previous_ = current_ = shown_ = {node_.Position(), node_.Rotation()};
  native_.setWorldTransform(ToBullet(current_.Position, current_.Rotation) * offset_);
  // Bullet includes this pose in a moving body's bounds for continuous tests; left stale, it would
  // stretch them back to the old place.
  native_.setInterpolationWorldTransform(native_.getWorldTransform());
  native_.updateInertiaTensor();
}

void PhysicsBody::Teleport() {
  Place();
  native_.activate();
}

void PhysicsBody::BeforeStep() {
  if (!in_world_ || !IsDynamic()) return;
  const RigidBody& settings = *owner_;
  native_.setGravity(ToBullet(settings.UseGravity ? Physics::Gravity() : Vec3(0)));
  if (!native_.isActive()) return;
  const float restless = settings.SettleSeconds > 0 ? std::max(0.0F, awake_seconds_ - settings.SettleSeconds) : 0;
  // With SettleSeconds at 3, a body awake for 4 seconds gets 1 + 1 / 0.5 = 3 times the speeds, 1.8
  // and 2.1, so a heap that keeps trembling still falls asleep.
  const float ease = 1 + restless / SettleGrowthSeconds;
  native_.setSleepingThresholds(SleepSpeed * ease, SleepSpin * ease);

  const bool at_rest =
      std::max(native_.getLinearVelocity().length(), native_.getAngularVelocity().length()) < settings.RestSpeed;
  // The share of its speed that the body keeps in this step, never below 0 however large the drag.
  // Below RestSpeed both speeds are cleared outright.
  const auto kept = [&](float drag) { return at_rest ? 0 : std::max(0.0F, 1 - drag * Clock::PhysicsDelta); };
  btVector3 spin = native_.getAngularVelocity() * native_.getAngularFactor() * kept(settings.AngularDrag);
  if (spin.length() > settings.MaxAngularSpeed) spin *= settings.MaxAngularSpeed / spin.length();
  native_.setAngularVelocity(spin);
  native_.setLinearVelocity(native_.getLinearVelocity() * native_.getLinearFactor() * kept(settings.Drag));
}

void PhysicsBody::AfterStep() {
  // Done for sleeping bodies too: once previous_ equals current_, MoveNode shows the final pose
  // and then leaves the node alone.
  previous_ = current_;
  awake_seconds_ = IsAwake() ? awake_seconds_ + Clock::PhysicsDelta : 0;
  if (!IsAwake()) return;
  const btTransform pose = native_.getWorldTransform() * offset_.inverse();
  const btQuaternion rotation = pose.getRotation();
  // Quat takes w first, while Bullet keeps it last.
  current_ = {FromBullet(pose.getOrigin()), Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z())};
}

void PhysicsBody::MoveNode(float blend) {
  if (!IsDynamic() || (shown_ == current_ && previous_ == current_)) return;
  shown_ = current_;
  if (previous_ != current_)
    shown_ = {Lerp(previous_.Position, current_.Position, blend), Lerp(previous_.Rotation, current_.Rotation, blend)};
  node_.SetPositionAndRotation(shown_.Position, shown_.Rotation);
  NoteNodePose();
}

void PhysicsBody::ReportContacts(std::vector<Ref<Node>> touched) {
  // From here on only locals are read, so the loop can go on if a handler destroys this body. If A
  // was touched before and now A and B are, A is raised with false and B with true.
  const std::vector<Ref<Node>> before = std::exchange(touching_, touched);
  // A handler may end this body.
  const Ref<RigidBody> owner = owner_;
  for (const Ref<Node>& other : touched) {
    if (owner && other) owner->OnContact.Raise({other, std::ranges::count(before, other) == 0});
  }
}

}  // namespace Pellmar::Engine
