/*
 * Turns an image into quads in three steps: the picture is laid out by its type, cut to the fill,
 * then tinted by the place of each corner. The cutting and tinting start at the first quad that
 * this call added, so quads already in the mesh stay as they were. Preparing runs the first step
 * alone on a throwaway mesh, so that it asks the sprite for the same regions as drawing would.
 */
#include "engine/canvas/image.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/polygon.h"
#include "engine/core/template.h"

namespace Pellmar::Engine {

// The tint is not blended, since `Shade` sets it after the cutting.
static GraphicVertex Mix(const GraphicVertex& a, const GraphicVertex& b, float t) {
  return {Lerp(a.Position, b.Position, t), Lerp(a.Uv, b.Uv, t), a.Tint};
}

namespace {

using Shape = Polygon<GraphicVertex>;

/// Adds the part of a region that lies between two fractions of its size.
void AddPart(GraphicMesh& mesh, const SpriteRegion& region, const Rect& area, Vec2 from, Vec2 to) {
  // Drops empty parts, such as the slices of a border side that is zero.
  if (area.Width <= 0 || area.Height <= 0) return;
  const Vec2 extent = region.UvMax - region.UvMin;
  mesh.Add(region.Page, area, Rect::Between(region.UvMin + extent * from, region.UvMin + extent * to), {});
}

// The region is asked for at the larger of the two scales: a sprite of 100 by 50 in a box of 200
// by 200 has scales 2 and 4, and takes 4.
void AddStretched(GraphicMesh& mesh, const Sprite& sprite, const Rect& area) {
  const Vec2 scale = area.Size() / sprite.Size();
  AddPart(mesh, sprite.Region(std::max(scale.x, scale.y)), area, Vec2(0), Vec2(1));
}

void AddCovering(GraphicMesh& mesh, const Sprite& sprite, const Rect& area) {
  const Vec2 scales = area.Size() / sprite.Size();
  const float scale = std::max(scales.x, scales.y);
  // The overhang is cut evenly from both sides. For a sprite of 100 by 50 in a box of 200 by 200
  // the scale is 4 and the margin (0.25, 0): the middle half of the width shows, at full height.
  const Vec2 margin = (1.0F - scales / scale) / 2.0F;
  AddPart(mesh, sprite.Region(scale), area, margin, 1.0F - margin);
}

void AddTiles(GraphicMesh& mesh, const Sprite& sprite, const Rect& area, float scale) {
  const SpriteRegion region = sprite.Region(scale);
  // At least one unit, so that a tiny scale neither divides by zero nor asks for endless tiles.
  const Vec2 tile = glm::max(sprite.Size() * scale, 1.0F);
  const glm::ivec2 count = glm::ceil(area.Size() / tile);
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec2 min = area.Min() + tile * Vec2(column, row);
      // The last column and row are cut, not squeezed: an area 250 wide with tiles of 100 takes
      // three columns, the third 50 wide and showing the left half of the sprite.
      const Vec2 max = glm::min(min + tile, area.Max());
      AddPart(mesh, region, Rect::Between(min, max), Vec2(0), (max - min) / tile);
    }
  }
}

/// A border that does not fit shrinks on both axes, so that round corners stay round.
float FittedBorderScale(const Sprite& sprite, Vec2 size, float scale) {
  const SpriteBorder& border = sprite.Border();
  // The lower bound keeps a sprite without borders from dividing by zero. Borders of 40 and 40 in
  // a width of 60 leave room for a scale of 0.75.
  const Vec2 room = size / glm::max(Vec2(border.Left + border.Right, border.Top + border.Bottom), 0.001F);
  return std::min({scale, room.x, room.y});
}

void AddSlices(GraphicMesh& mesh, const Sprite& sprite, const Rect& area, float scale) {
  const SpriteRegion region = sprite.Region(scale);
  const Vec2 low(sprite.Border().Left, sprite.Border().Bottom);
  const Vec2 high(sprite.Border().Right, sprite.Border().Top);
  // Four grid lines on each axis, with the matching fractions of the sprite below. A sprite 100
  // wide with borders of 20 and 30, at scale 1 in an area 300 wide, has lines at 0, 20, 270 and
  // 300 and fractions 0, 0.2, 0.7 and 1. The area must be at least as long as both scaled borders,
  // or the inner lines cross.
  const std::array<Vec2, 4> lines = {area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
  const std::array<Vec2, 4> parts = {Vec2(0), low / sprite.Size(), 1.0F - high / sprite.Size(), Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      AddPart(mesh, region, Rect::Between({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}),
              {parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y});
    }
  }
}

Rect FitInside(const Rect& box, Vec2 size, Vec2 pivot) {
  const Vec2 fitted = size * std::min(box.Width / size.x, box.Height / size.y);
  // The pivot shares out the space left over: at 0.5 the picture is centred, at 0 it sits at the
  // left or bottom.
  const Vec2 min = box.Min() + (box.Size() - fitted) * pivot;
  return Rect::Between(min, min + fitted);
}

void AddShape(GraphicMesh& mesh, const Texture* texture, const Shape& shape) {
  // A fan around the first corner, two triangles to a quad, which needs a convex shape. Five
  // corners give 0-1-2-3 and 0-3-4-4, the last corner repeated to make a triangle. Fewer than
  // three give nothing.
  for (int i = 1; i + 1 < shape.Count(); i += 2) {
    const int last = std::min(i + 2, shape.Count() - 1);
    mesh.Quads.push_back({.Source = texture, .Corners = {shape[0], shape[i], shape[i + 1], shape[last]}});
  }
}

Shape CutToRect(Shape shape, const Rect& area) {
  for (int axis = 0; axis < 2; ++axis) {
    // Both measures are distances inward from a side, negative beyond it.
    shape.Clip([&](const GraphicVertex& corner) { return corner.Position[axis] - area.Min()[axis]; });
    shape.Clip([&](const GraphicVertex& corner) { return area.Max()[axis] - corner.Position[axis]; });
  }
  return shape;
}

/// The angles are clockwise turns from the top, at most half a turn apart.
Shape CutToWedge(Shape shape, Vec2 center, float from, float to) {
  const auto clockwise_of = [center](float turn, const GraphicVertex& corner) {
    // Positive for a corner less than half a turn clockwise of the ray at `turn`: at 0 the vector
    // points right, at 0.25 down.
    return glm::dot(corner.Position - center, Vec2(std::cos(2 * Pi * turn), -std::sin(2 * Pi * turn)));
  };
  shape.Clip([&](const GraphicVertex& corner) { return clockwise_of(from, corner); });
  shape.Clip([&](const GraphicVertex& corner) { return -clockwise_of(to, corner); });
  return shape;
}

}  // namespace

void Image::SetNativeSize() {
  if (Sprite) Box().SetSize(Sprite->Size());
}

float Image::PreferredWidth() {
  return Sprite.Get() != nullptr && !IsSliced() ? Sprite->Size().x : -1;
}

float Image::PreferredHeight() {
  return Sprite.Get() != nullptr && !IsSliced() ? Sprite->Size().y : -1;
}

// With `Auto` this reads the sprite's border, so callers check first that there is a sprite.
bool Image::IsSliced() const {
  return Type == ImageType::Sliced || (Type == ImageType::Auto && !Sprite->Border().IsEmpty());
}

void Image::Emit(GraphicMesh& mesh) {
  const Vec2 size = Box().Size();
  // A box without size would also make `Shade` divide by zero.
  if (size.x <= 0 || size.y <= 0 || (Fill != ImageFill::None && FillAmount <= 0)) return;
  const std::size_t first = mesh.Quads.size();
  const Rect area = EmitPicture(mesh);
  // Cutting comes before shading, and `area` is that of the uncut picture, so the gradient stays
  // in place while the fill moves.
  if (Fill != ImageFill::None && FillAmount < 1) CutToFill(mesh, first, area);
  Shade(mesh, first, area);
}

bool Image::IsOpaque() const {
  const bool filled = Fill == ImageFill::None || FillAmount >= 1;
  // A sprite may have clear parts, so none counts as opaque. Between two opaque ends the whole
  // gradient is opaque.
  return Sprite.Get() == nullptr && filled && Color.A >= 1 && GradientTo.value_or(Color).A >= 1;
}

void Image::Prepare(const Asset<Engine::Sprite>& picture) {
  const Vec2 size = Box().Size();
  if (!picture || size.x <= 0 || size.y <= 0) return;
  // `EmitPicture` reads `Sprite`, so the picture stands in for it until the end.
  const Asset<Engine::Sprite> shown = std::exchange(Sprite, picture);
  GraphicMesh unused;
  {
    const Engine::Sprite::OnlyPreparing preparing;
    EmitPicture(unused);
  }
  Sprite = shown;
}

void Image::PrepareAll(std::string_view template_path) {
  const std::shared_ptr<NodePlan> plan = Assets::Load<NodePlan>(template_path);
  if (!plan) return;
  Node screen("Screen");
  screen.Box().SetSize(Screen::Size());
  for (const Ref<Image>& image : BuildStill(plan, screen).GetAllInChildren<Image>(Search::Active)) {
    // A copy, because `Prepare` replaces `Sprite` while it still reads its argument.
    const Asset<Engine::Sprite> picture = image->Sprite;
    image->Prepare(picture);
  }
}

Rect Image::EmitPicture(GraphicMesh& mesh) const {
  Rect area = Box().LocalRect();
  if (Sprite.Get() == nullptr) {
    mesh.Add(nullptr, area, {}, {});
  } else if (IsSliced()) {
    const float scale = FittedBorderScale(*Sprite, area.Size(), BorderScale);
    const SpriteBorder& border = Sprite->Border();
    const float ends = Fill == ImageFill::Vertical ? border.Top + border.Bottom : border.Left + border.Right;
    AddSlices(mesh, *Sprite, FilledPart(area, ends * scale), scale);
  } else if (Type == ImageType::Tiled) {
    AddTiles(mesh, *Sprite, area, BorderScale);
  } else if (Type == ImageType::Cover) {
    AddCovering(mesh, *Sprite, area);
  } else {
    // The smaller area is returned too, so fill and gradient run over the picture and not over the
    // empty rest of the box.
    if (Type == ImageType::KeepAspect) area = FitInside(area, Sprite->Size(), Box().Pivot());
    AddStretched(mesh, *Sprite, area);
  }
  return area;
}

Rect Image::FilledPart(Rect area, float least_length) const {
  if (Fill != ImageFill::Horizontal && Fill != ImageFill::Vertical) return area;
  float& start = Fill == ImageFill::Horizontal ? area.X : area.Y;
  float& length = Fill == ImageFill::Horizontal ? area.Width : area.Height;
  const float filled = std::max(length * Clamp01(FillAmount), least_length);
  // The start moves while `length` is still the old one. A width of 200 filled to 0.25 covers 0 to
  // 50, or 150 to 200 when reversed.
  if (FillReversed) start += length - filled;
  length = filled;
  return area;
}

void Image::CutToFill(GraphicMesh& mesh, std::size_t first, const Rect& area) const {
  // Copied out first, since a cut can turn one quad into none or several.
  const std::vector<GraphicQuad> whole(mesh.Quads.begin() + static_cast<std::ptrdiff_t>(first), mesh.Quads.end());
  mesh.Quads.resize(first);
  for (const GraphicQuad& quad : whole) {
    const Shape shape(quad.Corners);
    if (Fill != ImageFill::Radial) {
      AddShape(mesh, quad.Source, CutToRect(shape, FilledPart(area)));
      continue;
    }
    const float from = FillReversed ? 1 - FillAmount : 0;
    // `CutToWedge` cannot take more than half a turn, so the wedge is cut in two: 0.75 becomes 0
    // to 0.375 and 0.375 to 0.75. Reversed, 0.25 runs from 0.75 to 1, the quarter before the top.
    const float middle = from + FillAmount / 2;
    AddShape(mesh, quad.Source, CutToWedge(shape, area.Center(), from, middle));
    AddShape(mesh, quad.Source, CutToWedge(shape, area.Center(), middle, from + FillAmount));
  }
}

void Image::Shade(GraphicMesh& mesh, std::size_t first, const Rect& area) const {
  const Engine::Color end = GradientTo.value_or(Color);
  for (std::size_t i = first; i < mesh.Quads.size(); ++i) {
    for (GraphicVertex& corner : mesh.Quads[i].Corners) {
      const Vec2 along = (corner.Position - area.Min()) / area.Size();
      // Heights grow upward while the gradient starts at the top, hence `1 - along.y`. Without
      // `GradientTo` both ends are `Color` and the tint is flat.
      corner.Tint = Lerp(Color, end, GradientAcross ? along.x : 1 - along.y);
    }
  }
}

PELLMAR_REGISTER(Image)

}  // namespace Pellmar::Engine
