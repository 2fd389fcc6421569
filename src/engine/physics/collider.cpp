#include "engine/physics/collider.h"

#include "engine/model/model.h"
#include "engine/physics/physics_body.h"
#include "engine/render/mesh_renderer.h"

namespace Pellmar::Engine {
namespace {

/// The simulation cannot work with a shape that has no extent.
constexpr float SmallestScale = 0.01F;

/// How far the bounds of a hull reach beyond it. Two items keep their contacts while their bounds overlap, and with
/// them the pushes of the steps before: with bounds that fit closely, an item that bounces a little loses them, and a
/// heap takes seconds longer to settle.
constexpr float BoundsReach = 0.1F;

/// Bullet bounds a hull by turning the box around it, which for a tilted item holds far more room than the item takes:
/// in a heap most of the pairs whose bounds overlap so never touch, and each costs a test every step. These bounds are
/// the hull's own extent along each axis, found from its points as the contact tests find them.
class TightHull : public btConvexHullShape {
 public:
  void getAabb(const btTransform& pose, btVector3& low, btVector3& high) const override {
    const btScalar reach = getMargin() + BoundsReach;
    for (int axis = 0; axis < 3; ++axis) {
      btVector3 way(0, 0, 0);
      way[axis] = 1;
      high[axis] = pose(localGetSupportingVertexWithoutMargin(way * pose.getBasis()))[axis] + reach;
      low[axis] = pose(localGetSupportingVertexWithoutMargin(-way * pose.getBasis()))[axis] - reach;
    }
  }
};

}  // namespace

PELLMAR_REGISTER(Collider)
PELLMAR_REGISTER(BoxCollider)
PELLMAR_REGISTER(SphereCollider)
PELLMAR_REGISTER(MeshCollider)

Collider::Collider() = default;

Collider::~Collider() = default;

Ref<RigidBody> Collider::AttachedBody() const {
  const Ref<RigidBody> body = GetInParents<RigidBody>();
  return body && body->body_ ? body : nullptr;
}

void Collider::Reshape() {
  Leave();
  shape_.reset();
  if (IsActiveAndEnabled()) Join();
}

btConvexShape& Collider::ScaledShape() {
  const Vec3 scale = glm::max(glm::abs(GetNode().WorldScale()), SmallestScale);
  const bool is_new = !shape_;
  if (is_new) shape_ = MakeShape();
  if (std::exchange(shape_scale_, scale) != scale || is_new) shape_->setLocalScaling(ToBullet(scale));
  return *shape_;
}

void Collider::OnParentChanged() {
  if (body_ && body_->Owner() != AttachedBody()) Join();
}

void Collider::Join() {
  Leave();
  if (IsTrigger) return;
  const Ref<RigidBody> owner = AttachedBody();
  body_ = owner ? owner->body_ : std::make_shared<PhysicsBody>(GetNode(), nullptr);
  body_->Add(*this);
}

void Collider::Leave() {
  if (body_) std::exchange(body_, nullptr)->Remove(*this);
}

std::unique_ptr<btConvexShape> BoxCollider::MakeShape() const {
  return std::make_unique<btBoxShape>(ToBullet(Size / 2.0F));
}

std::unique_ptr<btConvexShape> SphereCollider::MakeShape() const {
  return std::make_unique<btSphereShape>(Radius);
}

const Model& MeshCollider::HullModel() const {
  if (Model) return *Model;
  const Ref<MeshRenderer> own = Get<MeshRenderer>();
  return *(own ? own : GetNode().Parent()->GetInChildren<MeshRenderer>(Search::All))->Model;
}

Bounds MeshCollider::LocalBounds() const {
  return HullModel().LocalBounds();
}

std::unique_ptr<btConvexShape> MeshCollider::MakeShape() const {
  auto shape = std::make_unique<TightHull>();
  const Vec3 center = LocalBounds().Center();
  for (const Vec3& point : HullModel().Hull()) shape->addPoint(ToBullet(point - center), false);
  shape->recalcLocalAabb();
  return shape;
}

}  // namespace Pellmar::Engine
