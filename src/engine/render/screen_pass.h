#pragma once

#include <string_view>

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace Pellmar::Engine {

/// While enabled, blends a full-screen shader over all that its camera has drawn up to its sorting order.
/// It goes by its node's name.
class ScreenPass : public Drawable {
  PELLMAR_CLASS(ScreenPass, Drawable)

 public:
  Engine::Material Material;
  int SortingOrder = 0;

  /// Enabled or not; empty when the scene has none of that name.
  static Ref<ScreenPass> Find(std::string_view name);

  int DrawOrder() const override { return SortingOrder; }
  void Draw(DrawContext& context) override;
  void OnCheck() override { Material.Check(); }

  PELLMAR_FIELDS(Material, SortingOrder)
};

/// An endless, invisible plane through its node that shows the meshes' shadows, to lay over a background that is a
/// sprite or a canvas. A "Backdrop" mesh needs none.
class ShadowCatcher : public Drawable {
  PELLMAR_CLASS(ShadowCatcher, Drawable)

 public:
  /// In the node's space.
  Vec3 Normal = Direction::Up;
  float Strength = 1;
  int SortingOrder = 0;

  int DrawOrder() const override { return SortingOrder; }
  void Draw(DrawContext& context) override;

  PELLMAR_FIELDS(Normal, Strength, SortingOrder)
};

}  // namespace Pellmar::Engine
