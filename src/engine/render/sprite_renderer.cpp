/*
 * Turns sprites, masks and lines into flat quads in the world and hands each list of them to the
 * draw context in one call. SplitAxis first cuts the picture's unit square where a repeat or a
 * bend falls; each corner is then placed by the node, or by a Band where the picture follows bones
 * or points. A mask takes the same path as a sprite and is applied just before the sprite that it
 * limits.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/core/input.h"
#include "engine/gl/texture.h"
#include "engine/render/camera.h"

namespace Pellmar::Engine {

PELLMAR_REGISTER(WorldSprite)
PELLMAR_REGISTER(SpriteMask)
PELLMAR_REGISTER(SpriteRenderer)
PELLMAR_REGISTER(LineRenderer)

namespace {

/// A strip of even width through two or more points of the world.
class Band {
 public:
  /// `facing` is the normal of the plane in which it widens.
  Band(std::vector<Vec3> points, Vec3 facing, float width) : points_(std::move(points)) {
    // The direction at a point comes from its two neighbours, so adjoining segments share one side
    // vector and meet without a gap. An end point stands in for its missing neighbour.
    for (std::size_t i = 0; i < points_.size(); ++i) {
      const Vec3 before = points_[i > 0 ? i - 1 : i];
      const Vec3 after = points_[std::min(i + 1, points_.size() - 1)];
      sides_.push_back(Normalized(glm::cross(facing, after - before)) * width);
    }
  }

  int Segments() const { return static_cast<int>(points_.size()) - 1; }

  /// Both coordinates run from 0 to 1; each segment takes an equal share of x.
  Vec3 At(Vec2 place) const {
    const float along = place.x * static_cast<float>(Segments());
    // At x = 1 the product equals the count of segments, so the index is held to the last one:
    // with 3 segments, segment 2 at fraction 1, which is point 3.
    const int segment = std::min(static_cast<int>(along), Segments() - 1);
    const auto across = [&](int i) { return points_[i] + sides_[i] * (place.y - 0.5F); };
    return Lerp(across(segment), across(segment + 1), along - static_cast<float>(segment));
  }

 private:
  std::vector<Vec3> points_;
  std::vector<Vec3> sides_;
};

/// A stretch of one axis that lies within one repeat of the picture and one segment of the band.
struct Span {
  float From, To;
  float PictureFrom, PictureTo;
};

std::vector<Span> SplitAxis(float repeats, int segments) {
  std::vector<float> cuts;
  for (int i = 0; i <= segments; ++i) cuts.push_back(static_cast<float>(i) / static_cast<float>(segments));
  for (int i = 1; static_cast<float>(i) < repeats; ++i) cuts.push_back(static_cast<float>(i) / repeats);
  std::ranges::sort(cuts);

  std::vector<Span> spans;
  for (std::size_t i = 1; i < cuts.size(); ++i) {
    // The middle of a span tells its repeat, since an end may lie on a border, where rounding
    // could pick either neighbour.
    const float repeat = std::floor((cuts[i - 1] + cuts[i]) / 2 * repeats);
    spans.push_back({cuts[i - 1], cuts[i], cuts[i - 1] * repeats - repeat, cuts[i] * repeats - repeat});
  }
  return spans;
}

/// The logical pixels on the screen for each of the picture's own, within sensible bounds.
float RasterScale(const Camera& camera, const Node& node, float units_per_pixel) {
  constexpr float Least = 0.25F;
  constexpr float Most = 4;
  const float view_height = camera.ViewHeightAt(camera.WorldToViewport(node.Position()).z);
  const float scale = std::abs(units_per_pixel * node.WorldScale().y) * Screen::Height() / view_height;
  return view_height > 0 ? std::clamp(scale, Least, Most) : 1;
}

}  // namespace

Vec2 WorldSprite::DrawnSize() const {
  return Size.value_or(Sprite.Get() != nullptr ? Sprite->Size() / PixelsPerUnit : Vec2(1));
}

void WorldSprite::DrawPicture(const DrawContext& context, Color tint, Vec2 tiling,
                              std::span<const Ref<Node>> bones) const {
  if (tiling.x <= 0 || tiling.y <= 0) return;
  const Node& node = GetNode();
  const Vec2 size = DrawnSize();
  // One repeat's height over the picture's own gives the units per pixel: 2 units, 2 repeats and
  // 200 pixels make 0.005.
  const SpriteRegion region =
      Sprite.Get() != nullptr ? Sprite->Region(RasterScale(context.Viewer, node, size.y / tiling.y / Sprite->Size().y))
                              : Engine::Sprite::White();
  std::optional<Band> band;
  if (bones.size() >= 2) {
    std::vector<Vec3> points;
    for (const Ref<Node>& bone : bones) points.push_back(bone->Position());
    // Bone positions are already in the world, so the node's scale is put on the height here. The
    // size's x and the pivot play no part in a band.
    band.emplace(std::move(points), node.Forward(), size.y * node.WorldScale().y);
  }

  const std::uint32_t packed = PackPremultiplied(tint);
  std::vector<FlatVertex> corners;
  const auto add = [&](Vec2 place, Vec2 picture) {
    corners.push_back({band ? band->At(place) : node.LocalToWorld({(place - Pivot) * size, 0}),
                       glm::mix(region.UvMin, region.UvMax, picture), packed});
  };
  const std::vector<Span> columns = SplitAxis(tiling.x, band ? band->Segments() : 1);
  for (const Span& row : SplitAxis(tiling.y, 1)) {
    for (const Span& column : columns) {
      add({column.From, row.From}, {column.PictureFrom, row.PictureFrom});
      add({column.From, row.To}, {column.PictureFrom, row.PictureTo});
      add({column.To, row.To}, {column.PictureTo, row.PictureTo});
      add({column.To, row.From}, {column.PictureTo, row.PictureFrom});
    }
  }
  context.DrawQuads(corners, *region.Page);
}

void SpriteMask::ApplyTo(DrawContext& context) const {
  context.BeginMask();
  DrawPicture(context, Color::White(), Vec2(1), {});
  context.EndMask();
}

void SpriteRenderer::Draw(DrawContext& context) {
  if (Color.A <= 0) return;
  if (Mask && Mask->IsActiveAndEnabled()) Mask->ApplyTo(context);
  DrawPicture(context, Color, Tiling, Bones);
}

void LineRenderer::Draw(DrawContext& context) {
  if (Points.size() < 2) return;
  std::vector<Vec3> points;
  points.reserve(Points.size());
  for (const Vec3& point : Points) points.push_back(UseWorldSpace ? point : GetNode().LocalToWorld(point));
  const Band band(std::move(points), context.Viewer.GetNode().Forward(), Width);

  std::vector<FlatVertex> corners;
  for (const Span& span : SplitAxis(1, band.Segments())) {
    for (const Vec2& place : {Vec2(span.From, 0), Vec2(span.From, 1), Vec2(span.To, 1), Vec2(span.To, 0)}) {
      // Colours blend by share of segments, not by length: with 4 points, the second is a third of
      // the way to the end colour.
      corners.push_back({band.At(place), Vec2(0), PackPremultiplied(Lerp(StartColor, EndColor, place.x))});
    }
  }
  context.DrawQuads(corners, Texture::White());
}

}  // namespace Pellmar::Engine
