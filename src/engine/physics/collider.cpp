#include "engine/physics/collider.h"

#include "engine/model/model.h"
#include "engine/physics/physics_body.h"
#include "engine/render/mesh_renderer.h"

namespace Pellmar::Engine {
namespace {

/// The simulation cannot work with a shape that has no extent.
constexpr float SmallestScale = 0.01F;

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
  auto shape = std::make_unique<btConvexHullShape>();
  const Vec3 center = LocalBounds().Center();
  for (const Vec3& point : HullModel().Hull()) shape->addPoint(ToBullet(point - center), false);
  shape->recalcLocalAabb();
  return shape;
}

}  // namespace Pellmar::Engine
