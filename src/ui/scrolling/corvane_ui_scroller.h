#pragma once

#include "ui/scrolling/drag_scroller.h"

namespace CorvaneGames::UI {

PELLMAR_ENUM(DirectionType, None, Vertical, Horizontal, Both)
PELLMAR_ENUM(ViewBoundsInteraction, None, VisibleInside, VisibleOutside)

/// Something that a scroller can centre, and switch on or off by whether it is in view.
class CvUIScrollerElement : public Component {
  PELLMAR_CLASS(CvUIScrollerElement, Component)

 public:
  static constexpr bool NeedsBox = true;

  UI::ViewBoundsInteraction ViewBoundsInteraction = UI::ViewBoundsInteraction::None;

  PELLMAR_FIELDS(ViewBoundsInteraction)
};

/// Moves a content box inside a viewport. Lengths and speeds are in the units of the content's parent, so it works the
/// same in a popup that is still scaling in. The trigger is that of its own node unless another is set.
class CorvaneUIScroller : public DragScroller {
  PELLMAR_CLASS(CorvaneUIScroller, DragScroller)

 public:
  Ref<Node> Viewport;
  std::vector<Ref<CvUIScrollerElement>> Elements;
  bool ManageInBoundsElements = false;
  /// The margin round the viewport that counts as inside.
  float VisibleThreshold = 0;

  /// After each move, with the content's anchored position.
  Event<Vec2> OnValueChanged;

  DirectionType Direction() const;
  /// At the end when `index` is -1.
  void AddElement(const Ref<CvUIScrollerElement>& element, int index = -1);

  bool Move(Vec2 scroll) override;
  /// What must be added to a step to keep the viewport covered.
  Vec2 CalculateOffset(Vec2 delta) const;
  float RubberDelta(float over_stretching, float view_size) const;
  /// Along the axes that scroll.
  virtual void SetContentAnchoredPosition(Vec2 position);
  /// To a world position, as far as the ends allow.
  void MoveToPosition(Vec3 position, bool instant, float time = 0);

  void CenterAtElement(int index, bool instant, float time = 0) override;
  void CenterAtElement(const Ref<CvUIScrollerElement>& element, bool instant, float time = 0);
  void CenterToClosestElement(bool instant) override { CenterAtElement(CheckClosestElement(), instant); }
  Ref<CvUIScrollerElement> CheckClosestElement();

  bool IsElementInBounds(const CvUIScrollerElement& element) const;
  void ManageElementsInBounds() const;

  PELLMAR_FIELDS(Viewport, Elements, ManageInBoundsElements, VisibleThreshold)

 protected:
  void OnEnable() override;
  int ElementCount() const override { return static_cast<int>(Elements.size()); }
  float DragScale() const override;

 private:
  void MovingToPosition() const;
  void OnWheel(Vec2 delta);
};

/// A node's box in the space of another node.
Rect BoxIn(Node& node, const Node& space);

}  // namespace CorvaneGames::UI
