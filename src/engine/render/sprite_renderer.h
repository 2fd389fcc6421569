#pragma once

#include <optional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/sprite/sprite.h"

namespace Pellmar::Engine {

/// A picture in the world, in its node's x and y.
class WorldSprite : public Drawable {
  PELLMAR_CLASS(WorldSprite, Drawable)

 public:
  static constexpr float PixelsPerUnit = 100;

  /// Without one, a plain rectangle.
  Asset<Engine::Sprite> Sprite;
  /// In the node's units; when absent, the sprite's own size at `PixelsPerUnit`.
  std::optional<Vec2> Size;
  Vec2 Pivot{0.5F};

  Vec2 DrawnSize() const;

 protected:
  /// Repeats the picture `tiling` times over `DrawnSize`; with two bones or more, along them instead.
  void DrawPicture(const DrawContext& context, Color tint, Vec2 tiling, std::span<const Ref<Node>> bones) const;

  PELLMAR_FIELDS(Sprite, Size, Pivot)
};

/// Shows nothing, but limits the sprites that name it to its own picture, while it is enabled.
class SpriteMask : public WorldSprite {
  PELLMAR_CLASS(SpriteMask, WorldSprite)

 public:
  void Draw(DrawContext& /*context*/) override {}
  void ApplyTo(DrawContext& context) const;
};

class SpriteRenderer : public WorldSprite {
  PELLMAR_CLASS(SpriteRenderer, WorldSprite)

 public:
  Engine::Color Color;
  /// How often the picture repeats along its x and y.
  Vec2 Tiling{1};
  /// With two or more, the picture is a band that runs through these nodes: its x along them, as high as `Size` says.
  std::vector<Ref<Node>> Bones;
  Ref<SpriteMask> Mask;
  int SortingOrder = 0;

  int DrawOrder() const override { return SortingOrder; }
  void Draw(DrawContext& context) override;

  PELLMAR_FIELDS(Color, Tiling, Bones, Mask, SortingOrder)
};

/// A band through points, turned to the camera.
class LineRenderer : public Drawable {
  PELLMAR_CLASS(LineRenderer, Drawable)

 public:
  std::vector<Vec3> Points;
  /// Otherwise the points are in the node's space.
  bool UseWorldSpace = true;
  /// In world units.
  float Width = 0.1F;
  Color StartColor;
  Color EndColor;
  int SortingOrder = 0;

  int DrawOrder() const override { return SortingOrder; }
  void Draw(DrawContext& context) override;

  PELLMAR_FIELDS(Points, UseWorldSpace, Width, StartColor, EndColor, SortingOrder)
};

}  // namespace Pellmar::Engine
