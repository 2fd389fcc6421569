#pragma once

#include "ui/scrolling/drag_scroller.h"

namespace CorvaneGames::Utils {

/// Drags any node, in world units, between limits.
class Scroller : public DragScroller {
  PELLMAR_CLASS(Scroller, DragScroller)

 public:
  /// The least and the greatest world coordinate of the content.
  Vec2 MinMaxX{0};
  Vec2 MinMaxY{0};
  std::vector<Ref<Node>> Elements;
  Ref<Node> ClosestElement;

  void SetMinMaxWidth(Vec2 min_max) { MinMaxX = min_max; }
  void SetMinMaxHeight(Vec2 min_max) { MinMaxY = min_max; }
  /// How far a node lies below the minimum, and how far above the maximum.
  static Vec2 ExceedsWidth(const Node& node, Vec2 min_max) { return Excess(node.Position().x, min_max); }
  static Vec2 ExceedsHeight(const Node& node, Vec2 min_max) { return Excess(node.Position().y, min_max); }
  /// These pull the content back, and tell whether it was inside.
  bool CheckClampX() { return CheckClamp(0, MinMaxX); }
  bool CheckClampY() { return CheckClamp(1, MinMaxY); }

  /// Within the limits, along the axes that scroll.
  void MoveToPosition(Vec3 position, bool instant, float time = 0);
  Ref<Node> CheckClosestElement();

  /// False also when no axis is clamped.
  bool Move(Vec2 scroll) override;
  void OnEndTouch(Vec2 mouse_delta) override;
  void CenterAtElement(int index, bool instant, float time = 0) override;
  void CenterToClosestElement(bool instant) override;

  PELLMAR_FIELDS(MinMaxX, MinMaxY, Elements)

 protected:
  int ElementCount() const override { return static_cast<int>(Elements.size()); }

 private:
  static Vec2 Excess(float value, Vec2 min_max) { return {min_max.x - value, value - min_max.y}; }
  bool CheckClamp(int axis, Vec2 min_max);
  void GoTo(Vec3 position, bool instant, float time);
};

}  // namespace CorvaneGames::Utils
