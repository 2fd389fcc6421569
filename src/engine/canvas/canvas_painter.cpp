/*
 * Flattens a canvas's branch into one vertex and one index buffer and draws it in batches.
 * `PrepareCanvas` and `PaintCanvas` walk the tree by the same rules, carrying a `CanvasState`
 * down: the first emits images only to have their sprites prepared and notes the cover, the second
 * emits all graphics, cuts them to the open mask windows and collects triangles until `Submit`
 * uploads them. Both use one shared `Painter` and its reused buffers without a lock, so calls must
 * not overlap or nest.
 */
#include "engine/canvas/canvas_painter.h"

#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/polygon.h"
#include "engine/core/input.h"
#include "engine/gl/geometry.h"
#include "engine/gl/shader.h"
#include "engine/gl/texture.h"

namespace Pellmar::Engine {
namespace {

// Keeps the tint unpacked, because cutting an edge has to blend it. Packing waits until the shape
// is final.
struct Corner {
  Vec3 Position;
  Vec2 Uv;
  Color Tint;
};

// Blends all parts by the same `t`, so a cut a quarter of the way along an edge also reads the
// texture and tint a quarter of the way along.
Corner Mix(const Corner& a, const Corner& b, float t) {
  return {Lerp(a.Position, b.Position, t), Lerp(a.Uv, b.Uv, t), Lerp(a.Tint, b.Tint, t)};
}

using Shape = Polygon<Corner>;

struct Vertex {
  Vec3 Position;
  Vec2 Uv;
  std::uint32_t Tint;
  /// Where the sprite mask is read, and how grey the colour turns.
  Vec3 Effects;
};

/// What a run of triangles shares.
struct Look {
  const Texture* Source = nullptr;
  const Texture* MaskSource = nullptr;
  bool Greyed = false;

  // Decides where a batch ends, so whatever needs another texture or shader state has to be a
  // field here.
  bool operator==(const Look&) const = default;
};

struct Batch {
  Look Shared;
  std::size_t FirstIndex = 0;
  std::size_t IndexCount = 0;
};

/// A mask as it stands in the world.
struct Window {
  Mat4 WorldToLocal;
  Rect Area;
  /// The quads of a sprite mask's image.
  std::vector<GraphicQuad> Outline;

  // Drops the local z, so a corner off the mask's plane is judged by its foot on that plane.
  Vec2 Local(const Corner& corner) const { return WorldToLocal * Vec4(corner.Position, 1); }

  void Cut(Shape& shape, const Rect& area) const {
    for (int axis = 0; axis < 2; ++axis) {
      // Each cut measures how far a corner lies inside one side. With an area from 0 to 100, a
      // corner at 120 gives 120 for the lower side and -20 for the upper, which trims it.
      shape.Clip([&](const Corner& corner) { return Local(corner)[axis] - area.Min()[axis]; });
      shape.Clip([&](const Corner& corner) { return area.Max()[axis] - Local(corner)[axis]; });
    }
  }
};

/// `pose` with a depth axis that is square to its plane; nothing when the plane has no extent.
std::optional<Mat4> PlaneOf(Mat4 pose) {
  // A flat node may have a depth axis of zero length, which would leave the matrix without an
  // inverse. The cross product is zero only if the plane itself has collapsed.
  const Vec3 normal = glm::cross(Vec3(pose[0]), Vec3(pose[1]));
  if (!std::isnormal(glm::length(normal))) return std::nullopt;
  pose[2] = Vec4(glm::normalize(normal), 0);
  return pose;
}

Mat4 ScalingAbout(Vec3 center, float scale) {
  // Applied from right to left: the centre goes to the origin, is scaled and goes back. About 100
  // with scale 0.5, a point at 120 lands at 110.
  return glm::translate(glm::scale(glm::translate(Mat4(1), center), Vec3(scale)), -center);
}

class Painter {
 public:
  Rect Prepare(const Canvas& canvas) {
    // Has to live until the walk below is over, since it acts through its scope.
    const Sprite::OnlyPreparing preparing;
    cover_ = {};
    Prepare(canvas.GetNode(), CanvasState::Of(canvas.GetNode()), canvas.Viewer() == nullptr);
    return cover_;
  }

  void Paint(const Canvas& canvas, const Mat4& world_to_clip) {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    // Normally empty already, but a walk cut short by an exception would leave its windows open
    // for the next canvas.
    windows_.clear();
    Visit(canvas.GetNode(), CanvasState::Of(canvas.GetNode()), Mat4(1));
    if (!batches_.empty()) Submit(world_to_clip);
  }

 private:
  /// What `Visit` will want. `may_cover` holds while an opaque image here would show as it is, in screen space.
  void Prepare(Node& node, const CanvasState& state, bool may_cover) {
    if (!state.Drawn || state.Alpha <= 0) return;
    // Once lost, the right to cover stays lost for the whole branch, because it is handed down.
    may_cover = may_cover && state.Alpha >= 1 && !IsSquashed(node);
    for (const auto& component : node.ComponentList()) {
      auto* image = dynamic_cast<Image*>(component.get());
      if (image == nullptr || !image->IsActiveAndEnabled()) continue;
      if (may_cover && image->IsOpaque()) NoteCover(node);
      mesh_.Quads.clear();
      // The quads are thrown away; the call matters for the sprites it asks for.
      Guarded([&] { image->Emit(mesh_); });
    }
    // Children of a mask may be cut, so they no longer count as covers.
    may_cover = may_cover && RunningOn<Mask>(node) == nullptr;
    for (const auto& child : node.ChildList()) {
      if (!child->IsActiveSelf()) continue;
      const Canvas* nested = RunningOn<Canvas>(*child);
      // A nested canvas with its own sorting is prepared by its own call.
      if (nested == nullptr || !nested->OverrideSorting) Prepare(*child, state.Entering(*child), may_cover);
    }
  }

  static bool IsSquashed(const Node& node) {
    const auto* control = RunningOn<Control>(node);
    return control != nullptr && control->DrawnScale() != 1;
  }

  /// Keeps the node's box as the cover if it is the largest so far and square to the screen.
  void NoteCover(Node& node) {
    const std::array<Vec3, 4> corners = node.Box().WorldCorners();
    const Rect bounds =
        Rect::Between(glm::min(Vec2(corners[0]), Vec2(corners[2])), glm::max(Vec2(corners[0]), Vec2(corners[2])));
    constexpr float Tolerance = 1e-3F;
    // A box of 100 by 50 turned by 45 degrees has diagonals of about 35 by 106 and 106 by 35. The
    // bounds match the first but not the second, so it is refused. A quarter turn passes.
    const auto spans = [&](Vec3 from, Vec3 to) {
      return glm::all(glm::lessThan(glm::abs(glm::abs(Vec2(to - from)) - bounds.Size()), Vec2(Tolerance)));
    };
    // Both diagonals run from corner to corner of the bounds only when the box is not turned.
    if (!spans(corners[0], corners[2]) || !spans(corners[1], corners[3])) return;
    const Rect shown = Rect::Between(glm::max(bounds.Min(), Vec2(0)), glm::min(bounds.Max(), Screen::Size()));
    // Both sides are tested, since two negative ones would multiply to a positive area.
    if (shown.Width <= 0 || shown.Height <= 0) return;
    if (shown.Width * shown.Height > cover_.Width * cover_.Height) cover_ = shown;
  }

  /// `squash` is what pressed buttons above do to the world; it shows, but moves no node.
  void Visit(Node& node, const CanvasState& state, Mat4 squash) {
    if (!state.Drawn || state.Alpha <= 0) return;
    if (const auto* control = RunningOn<Control>(node); control != nullptr && control->DrawnScale() != 1) {
      // The centre is taken from the unsquashed world, so this scaling must act before those from
      // above, hence the multiplication on the right. `squash` is a copy, which keeps siblings
      // unaffected.
      squash *= ScalingAbout(node.Box().WorldCenter(), control->DrawnScale());
    }
    const Mat4 pose = squash * node.WorldMatrix();
    const Mask* mask = RunningOn<Mask>(node);
    // Comes before the window opens, so a mask's own graphics are not cut by it.
    if (mask == nullptr || mask->ShowGraphic) AddGraphics(node, state, pose);
    // No window was pushed in this case, so returning without the pop keeps the stack balanced.
    // The branch is left out, being cut to nothing.
    if (mask != nullptr && !OpenWindow(*mask, pose)) return;

    for (const auto& child : node.ChildList()) {
      if (!child->IsActiveSelf()) continue;
      const Canvas* nested = RunningOn<Canvas>(*child);
      // Such a canvas is painted by its own `Paint`, which starts without windows and so is free
      // of these masks.
      if (nested == nullptr || !nested->OverrideSorting) Visit(*child, state.Entering(*child), squash);
    }
    if (mask != nullptr) windows_.pop_back();
  }

  bool OpenWindow(const Mask& mask, const Mat4& pose) {
    const std::optional<Mat4> plane = PlaneOf(pose);
    if (!plane) return false;
    GraphicMesh outline;
    // Without an image, a sprite mask falls back to its box. With an image that emits nothing, the
    // branch disappears.
    if (const Ref<Image> image = mask.Get<Image>(); image && mask.UseSprite) {
      image->Emit(outline);
      if (outline.Quads.empty()) return false;
    }
    windows_.push_back({glm::inverse(*plane), mask.Box().LocalRect(), std::move(outline.Quads)});
    return true;
  }

  void AddGraphics(const Node& node, const CanvasState& state, const Mat4& pose) {
    for (const auto& component : node.ComponentList()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (graphic == nullptr || !graphic->IsActiveAndEnabled()) continue;
      mesh_.Quads.clear();
      Guarded([&] { graphic->Emit(mesh_); });
      // Graphics in root space use the root's matrix alone, without the squash.
      const Mat4& space = graphic->EmitsInRootSpace() ? Canvas::RootOf(node)->GetNode().WorldMatrix() : pose;
      for (const GraphicQuad& quad : mesh_.Quads) AddQuad(quad, *graphic, state, space);
    }
  }

  void AddQuad(const GraphicQuad& quad, const Graphic& graphic, const CanvasState& state, const Mat4& pose) {
    // One visible corner is enough to keep the quad, as its tint fades across.
    if (std::ranges::all_of(quad.Corners, [](const GraphicVertex& corner) { return corner.Tint.A <= 0; })) return;
    Look look{.Source = quad.Source, .Greyed = graphic.Greyed || state.Greyed};
    std::array<Corner, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const GraphicVertex& corner = quad.Corners[i];
      corners[i] = {pose * Vec4(corner.Position, 0, 1), corner.Uv, corner.Tint.WithAlpha(corner.Tint.A * state.Alpha)};
    }
    if (quad.Source == nullptr) {
      const SpriteRegion white = Sprite::White();
      look.Source = white.Page;
      // Every corner reads the middle of the white patch, away from its neighbours on the page.
      // Plain colours can thus share a batch with sprites of that page.
      for (Corner& corner : corners) corner.Uv = (white.UvMin + white.UvMax) / 2.0F;
    }

    Shape shape(corners);
    const Window* outlined = graphic.Maskable ? CutToWindows(shape) : nullptr;
    if (outlined != nullptr) return AddInOutline(shape, look, quad.Additive, *outlined);
    AddShape(shape, look, quad.Additive, [](const Corner&) { return Vec2(0); });
  }

  /// Returns the innermost window that has an outline.
  const Window* CutToWindows(Shape& shape) const {
    const Window* outlined = nullptr;
    // Windows are stored from outermost to innermost, so the last outline found wins. The pointer
    // holds only until `windows_` changes.
    for (const Window& window : windows_) {
      window.Cut(shape, window.Area);
      if (!window.Outline.empty()) outlined = &window;
    }
    return outlined;
  }

  void AddInOutline(const Shape& shape, Look look, bool additive, const Window& window) {
    for (const GraphicQuad& cell : window.Outline) {
      const GraphicVertex& min = cell.Corners[0];
      const GraphicVertex& max = cell.Corners[2];
      // Each cell cuts its own copy, since `Cut` changes the shape.
      Shape piece = shape;
      window.Cut(piece, Rect::Between(min.Position, max.Position));
      look.MaskSource = cell.Source;
      AddShape(piece, look, additive, [&](const Corner& corner) {
        // Maps the place within the cell to its part of the mask texture: in a cell from 10 to 30
        // with coordinates 0.5 to 0.7, a corner at 20 reads 0.6.
        return min.Uv + (max.Uv - min.Uv) * (window.Local(corner) - min.Position) / (max.Position - min.Position);
      });
    }
  }

  template <class MaskUv>
  void AddShape(const Shape& shape, const Look& look, bool additive, MaskUv mask_uv) {
    if (shape.IsEmpty()) return;
    // Only the last batch is compared. Joining an earlier one would break the tree order.
    // `additive` goes into the packed tint and not into the look, so it starts no batch.
    if (batches_.empty() || batches_.back().Shared != look) batches_.push_back({look, indices_.size()});
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (int i = 0; i < shape.Count(); ++i) {
      const Corner& corner = shape[i];
      vertices_.push_back({corner.Position, corner.Uv, PackPremultiplied(corner.Tint, additive),
                           Vec3(mask_uv(corner), look.Greyed ? 1 : 0)});
      // Builds a fan around the first corner: five corners give 0-1-2, 0-2-3 and 0-3-4. This needs
      // a convex shape, which a cut quad remains.
      if (i >= 2) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
    }
    batches_.back().IndexCount = indices_.size() - batches_.back().FirstIndex;
  }

  void Submit(const Mat4& world_to_clip) {
    geometry_.Upload(std::as_bytes(std::span(vertices_)), indices_);
    for (const Batch& batch : batches_) {
      const Look& look = batch.Shared;
      const bool plain = look.MaskSource == nullptr && !look.Greyed;
      const Shader& shader = Shader::Get(plain ? "Canvas" : "CanvasEffects");
      shader.Use();
      shader.Set("WorldToClip", world_to_clip);
      if (!plain) {
        shader.Set("MaskSource", 1);
        (look.MaskSource != nullptr ? *look.MaskSource : Texture::White()).Bind(1);
      }
      look.Source->Bind(0);
      geometry_.Draw(batch.FirstIndex, batch.IndexCount);
    }
  }

  GraphicMesh mesh_;
  Rect cover_;
  std::vector<Window> windows_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Batch> batches_;
  // Must follow the fields of `Vertex` in offset, count and type; the tint is read as four bytes
  // scaled to 0..1.
  Geometry geometry_{{sizeof(Vertex),
                      {{0, 3, offsetof(Vertex, Position)},
                       {1, 2, offsetof(Vertex, Uv)},
                       {2, 4, offsetof(Vertex, Tint), Attribute::Type::NormalizedByte},
                       {3, 3, offsetof(Vertex, Effects)}}}};
};

Painter& ThePainter() {
  // Made at the first call and not at program start, together with its `Geometry`.
  static Painter painter;
  return painter;
}

}  // namespace

Rect PrepareCanvas(const Canvas& canvas) {
  return ThePainter().Prepare(canvas);
}

void PaintCanvas(const Canvas& canvas, const Mat4& world_to_clip) {
  ThePainter().Paint(canvas, world_to_clip);
}

}  // namespace Pellmar::Engine
