#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace Pellmar::Engine {

/// An overlay covers the screen above all cameras, and its world space is the screen's. A camera canvas covers the view
/// of its camera at `PlaneDistance`. A world canvas stays where its node is put.
PELLMAR_ENUM(CanvasSpace, Overlay, Camera, World);
PELLMAR_ENUM(SortingLayer, Background = -1, Default, Foreground);

/// The top of a tree of graphics, which are drawn in tree order. A canvas inside another takes the space and camera of
/// the topmost; it serves to hide its branch (when disabled), to shut it off from input, or to sort it apart.
class Canvas : public Drawable {
  PELLMAR_CLASS(Canvas, Drawable)

 public:
  static constexpr bool NeedsBox = true;
  /// A canvas that covers the screen is scaled so that its box is at least this large.
  static constexpr Vec2 ReferenceSize{1080, 1920};

  CanvasSpace Space = CanvasSpace::Overlay;
  /// The main camera when empty. A world canvas is drawn by every camera that sees its layer, and hit through this one.
  Ref<Engine::Camera> Camera;
  float PlaneDistance = 10;
  /// Makes the box exactly as high as `ReferenceSize`, however narrow that leaves it.
  bool MatchHeight = false;

  /// Draws a nested canvas by its own order, free of the masks above it. If its node is on a layer of its own, the
  /// cameras that see that layer draw it.
  bool OverrideSorting = false;
  Engine::SortingLayer SortingLayer = Engine::SortingLayer::Default;
  int SortingOrder = 0;

  /// The ray caster: while it is off, pointers pass through the whole branch.
  bool TakesInput = true;
  /// The input module cannot refuse a press here. For system screens.
  bool IgnoresRestriction = false;

  /// The enabled canvases that are drawn in their own right, front to back.
  static std::vector<Canvas*> FrontToBack();
  /// The topmost canvas above or on a node; null when there is none.
  static Canvas* RootOf(const Node& node);

  bool IsRoot() const { return RootOf(GetNode()) == this; }
  bool SortsApart() const { return OverrideSorting || IsRoot(); }
  /// The camera that pointers look through; null for an overlay.
  Engine::Camera* Viewer() const;
  /// Fits a screen-covering canvas to the screen now, as happens in every frame.
  void Place();

  Vec2 WorldToScreen(Vec3 world) const;
  /// Where a screen point meets the plane of a node of this canvas, in that node's space.
  std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screen) const;

  int DrawOrder() const override;
  bool IsSeenBy(const Engine::Camera& camera) const override;
  void Prepare() override;
  void Draw(DrawContext& context) override;
  /// The largest screen box of an overlay that an opaque image fills, as the branch stood at `Prepare`.
  Rect Cover() const override { return cover_; }

  PELLMAR_FIELDS(Space, Camera, PlaneDistance, MatchHeight, OverrideSorting, SortingLayer, SortingOrder, TakesInput,
                 IgnoresRestriction)

 protected:
  void OnCreate() override { Place(); }

 private:
  bool HasOwnLayer() const;

  Rect cover_;
};

/// Fades a branch, greys it, or keeps it from input.
class CanvasGroup : public Component {
  PELLMAR_CLASS(CanvasGroup, Component)

 public:
  float Alpha = 1;
  /// While false the controls below still stop pointers, but do not react.
  bool Interactable = true;
  /// While false pointers pass through.
  bool TakesInput = true;
  bool Greyed = false;

  PELLMAR_FIELDS(Alpha, Interactable, TakesInput, Greyed)
};

/// Cuts what lies below to the node's box, for pointers too.
class Mask : public Component {
  PELLMAR_CLASS(Mask, Component)

 public:
  static constexpr bool NeedsBox = true;

  /// Cuts to the outline of the node's `Image` instead. Of several such masks, all but the innermost act as boxes.
  bool UseSprite = false;
  bool ShowGraphic = true;

  PELLMAR_FIELDS(UseSprite, ShowGraphic)
};

/// What a node has from the canvases and groups on and above it.
struct CanvasState {
  bool Drawn = true;
  float Alpha = 1;
  bool Greyed = false;
  bool TakesInput = true;
  bool Interactable = true;

  static CanvasState Of(const Node& node);
  /// The state of a node whose parent has this one.
  CanvasState Entering(const Node& node) const;
};

/// The running component of a kind on a node; null when there is none.
template <class T>
T* RunningOn(const Node& node) {
  for (const auto& component : node.ComponentList()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

/// The screen rectangle around a node's box; empty when it is on no canvas.
Rect ScreenRectOf(Node& node);
/// Some of the node's box is on the screen, not faded out and not masked away. It may still be covered.
bool IsOnScreen(Node& node);

}  // namespace Pellmar::Engine
