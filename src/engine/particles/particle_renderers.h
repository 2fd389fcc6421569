#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/drawable.h"

namespace Pellmar::Engine {

/// Draws its node's particle system on a canvas. The system adds it by itself.
class UIParticleSystem : public Graphic {
  PELLMAR_CLASS(UIParticleSystem, Graphic)

 public:
  /// When set, particles outside this node's box are not drawn.
  Ref<Node> Bounds;

  void Emit(GraphicMesh& mesh) override;
  bool EmitsInRootSpace() const override { return true; }

  PELLMAR_FIELDS(Bounds)
};

/// Draws its node's particle system in the world, facing the camera. The system adds it by itself.
class WorldParticles : public Drawable {
  PELLMAR_CLASS(WorldParticles, Drawable)

 public:
  int DrawOrder() const override;
  bool IsSeenBy(const Camera& camera) const override;
  void Draw(DrawContext& context) override;
};

}  // namespace Pellmar::Engine
