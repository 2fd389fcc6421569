#pragma once

#include "core/namespaces.h"

namespace Pellmar {

/// A pupil that slides over its eye, the parent node, toward the world's origin and downhill.
class GooglyEye : public Component {
  PELLMAR_CLASS(GooglyEye, Component)

 public:
  float moveSpeed = 5;
  float maxDistance = 0.5F;
  float gravityEffect = 1;

 protected:
  void OnStart() override { startPosition = GetNode().LocalPosition(); }
  void OnPhysicsStep() override;

 private:
  Vec3 startPosition{0};

  PELLMAR_FIELDS(moveSpeed, maxDistance, gravityEffect)
};

/// Turns its node upright against gravity, where it sways a little.
class GravityAligner : public Component {
  PELLMAR_CLASS(GravityAligner, Component)

 public:
  float alignmentSpeed = 10;
  /// In degrees.
  float bounceIntensity = 0.1F;

 protected:
  void OnUpdate() override;

  PELLMAR_FIELDS(alignmentSpeed, bounceIntensity)
};

/// Sets the world's gravity on every physics step.
class GravityController : public Component {
  PELLMAR_CLASS(GravityController, Component)

 public:
  void SetGravityStrength(float strength) { gravityStrength = strength; }
  /// A direction shorter than `NoDirection` turns gravity off.
  void SetGravityDirection(Vec3 direction);
  static constexpr float NoDirection = 1e-5F;

 protected:
  void OnPhysicsStep() override;

 private:
  float gravityStrength = 20;
  Vec3 gravityDirection{0, -1, 0};

  PELLMAR_FIELDS(gravityStrength, gravityDirection)
  PELLMAR_OPERATIONS(SetGravityStrength, SetGravityDirection)
};

/// Pins two bones to their targets and keeps a third halfway between them. Each node is optional.
class BoneController : public Component {
  PELLMAR_CLASS(BoneController, Component)

 public:
  Ref<Node> boneA;
  Ref<Node> boneB;
  Ref<Node> boneMid;
  Ref<Node> targetA;
  Ref<Node> targetB;

 protected:
  void OnUpdate() override;

  PELLMAR_FIELDS(boneA, boneB, boneMid, targetA, targetB)
};

/// Spins its node about its own z axis, by the product of the two fields in degrees a second.
class ZAxisRotate : public Component {
  PELLMAR_CLASS(ZAxisRotate, Component)

 public:
  float rotationSpeed = 10;
  float rotationAmount = 10;

 protected:
  void OnUpdate() override;

  PELLMAR_FIELDS(rotationSpeed, rotationAmount)
};

/// Sets the rigid bodies around its node loose and blows them away.
class ExplosionEffect : public Component {
  PELLMAR_CLASS(ExplosionEffect, Component)

 public:
  float explosionForce = 1000;
  float explosionRadius = 5;

  void Explode();

  PELLMAR_FIELDS(explosionForce, explosionRadius)
  PELLMAR_OPERATIONS(Explode)
};

}  // namespace Pellmar
