#pragma once

#include <memory>

#include "engine/core/component.h"

class btConvexShape;

namespace Pellmar::Engine {

class Model;
class PhysicsBody;
class RigidBody;

/// A convex solid that follows its node's pose and scale. It belongs to the nearest `RigidBody` on or above its node,
/// and stands still without one. Rays and overlaps select it by its own node's layer.
class Collider : public Component {
  PELLMAR_CLASS(Collider, Component)

 public:
  Collider();
  ~Collider() override;

  float Friction = 0.6F;
  float Bounciness = 0;
  /// Only marks a region: nothing collides with it and no ray hits it.
  bool IsTrigger = false;

  /// In the node's own space.
  virtual Bounds LocalBounds() const = 0;
  Bounds WorldBounds() const { return LocalBounds().Transformed(GetNode().WorldMatrix()); }
  /// Empty for a collider that stands still.
  Ref<RigidBody> AttachedBody() const;
  /// Call it after changing the fields that give the shape.
  void Reshape();

  /// For the simulation: the shape at the node's world scale, around the centre of `LocalBounds`.
  btConvexShape& ScaledShape();

 protected:
  virtual std::unique_ptr<btConvexShape> MakeShape() const = 0;
  void OnEnable() override { Join(); }
  void OnDisable() override { Leave(); }
  void OnParentChanged() override;

 private:
  friend class RigidBody;
  void Join();
  void Leave();

  std::unique_ptr<btConvexShape> shape_;
  Vec3 shape_scale_{1};
  /// Shared with the rigid body and its other colliders.
  std::shared_ptr<PhysicsBody> body_;

  PELLMAR_FIELDS(Friction, Bounciness, IsTrigger)
};

class BoxCollider : public Collider {
  PELLMAR_CLASS(BoxCollider, Collider)

 public:
  Vec3 Center{0};
  Vec3 Size{1};

  Bounds LocalBounds() const override { return {Center - Size / 2.0F, Center + Size / 2.0F}; }

 private:
  std::unique_ptr<btConvexShape> MakeShape() const override;
  PELLMAR_FIELDS(Center, Size)
};

class SphereCollider : public Collider {
  PELLMAR_CLASS(SphereCollider, Collider)

 public:
  Vec3 Center{0};
  float Radius = 0.5F;

  Bounds LocalBounds() const override { return {Center - Radius, Center + Radius}; }

 private:
  std::unique_ptr<btConvexShape> MakeShape() const override;
  PELLMAR_FIELDS(Center, Radius)
};

/// The convex hull of a model.
class MeshCollider : public Collider {
  PELLMAR_CLASS(MeshCollider, Collider)

 public:
  /// When empty, the model of the `MeshRenderer` on this node, or else of the first below its parent.
  Asset<Engine::Model> Model;

  Bounds LocalBounds() const override;

 private:
  const Engine::Model& HullModel() const;
  std::unique_ptr<btConvexShape> MakeShape() const override;
  PELLMAR_FIELDS(Model)
};

}  // namespace Pellmar::Engine
