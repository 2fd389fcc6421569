#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/math.h"

namespace Pellmar::Engine {

class Node;

/// A node's rectangle on a canvas. The anchors are fractions of the parent's rectangle and the pivot is a fraction of
/// its own; the node's origin is at the pivot. Moving the node moves the anchored position, and the other way round.
class UiBox {
 public:
  explicit UiBox(Node& node);

  Vec2 AnchorMin() const { return anchor_min_; }
  Vec2 AnchorMax() const { return anchor_max_; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return anchored_position_; }
  void SetAnchoredPosition(Vec2 position);
  /// The size less the distance between the anchors.
  Vec2 SizeDelta() const { return size_delta_; }
  void SetSizeDelta(Vec2 size_delta);
  /// From the lower left anchor to the lower left corner, and from the upper right anchor to the upper right corner.
  Vec2 OffsetMin() const { return anchored_position_ - size_delta_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + size_delta_; }
  void SetOffsets(Vec2 min, Vec2 max);
  /// Stretches over the parent, less these margins.
  void Fill(float left = 0, float top = 0, float right = 0, float bottom = 0);
  /// Whether a mirror has laid it out from the other side, for a language read from the right. A horizontal offset that
  /// an animation adds to it then runs the other way, and so does a place that code works out for a child of it.
  bool MirroredX() const { return mirrored_x_; }
  void SetMirroredX(bool mirrored) { mirrored_x_ = mirrored; }
  /// A place in the parent, worked out as for a row read from the left, where the mirror puts it; and back again.
  Vec2 AcrossMirror(Vec2 place) const { return mirrored_x_ ? Vec2(-place.x, place.y) : place; }

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  /// In the node's own space.
  Rect LocalRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
  /// Lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> WorldCorners() const;
  Vec3 WorldCenter() const;

  /// What the layout found among the node's components, kept until they change.
  struct LayoutCache {
    virtual ~LayoutCache() = default;
    /// The node's `ComponentsVersion` when it was found.
    std::uint32_t ComponentsVersion = 0;
  };
  std::unique_ptr<LayoutCache>& Layout() { return layout_; }

 private:
  friend class Node;

  Rect ParentRect() const;
  Vec2 AnchorPoint() const;
  /// Works out the size and the node's position again, and those of the children when the rectangle changed.
  void Refresh(bool pivot_moved = false);
  void FollowNode();

  Node& node_;
  Vec2 anchor_min_{0.5F};
  Vec2 anchor_max_{0.5F};
  Vec2 pivot_{0.5F};
  Vec2 anchored_position_{0};
  Vec2 size_delta_{100};
  Vec2 size_{100};
  std::unique_ptr<LayoutCache> layout_;
  bool mirrored_x_ = false;
};

}  // namespace Pellmar::Engine
