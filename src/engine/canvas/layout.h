#pragma once

#include <vector>

#include "engine/canvas/graphic.h"

namespace Pellmar::Engine {

/// In data: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Margins {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;

  Vec2 Total() const { return {Left + Right, Top + Bottom}; }
};
PELLMAR_DECLARE_CODEC(Margins);

PELLMAR_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);
PELLMAR_ENUM(FitMode, Unconstrained, Minimum, Preferred);

/// Layout is worked out late in a frame in which anything that it reads has changed. Axis 0 is the width and 1 the
/// height.
namespace Layout {
/// Lays out a branch inside the call.
void Rebuild(Node& node);
/// What a node's `LayoutElement` or else its content asks for; the size of its box when nothing has an opinion.
float PreferredSize(Node& node, int axis);
float MinimumSize(Node& node, int axis);
}  // namespace Layout

/// Overrides what a node asks of its layout group or fitter. A negative size is no opinion.
class LayoutElement : public Component {
  PELLMAR_CLASS(LayoutElement, Component)

 public:
  static constexpr bool NeedsBox = true;

  bool IgnoreLayout = false;
  Vec2 MinSize{0};
  Vec2 PreferredSize{-1};
  /// Caps what the content asks for, so that a long text wraps or shrinks.
  Vec2 MaxSize{-1};
  /// The node's share of the room that a row or column has to spare.
  float Flexible = 0;

  PELLMAR_FIELDS(IgnoreLayout, MinSize, PreferredSize, MaxSize, Flexible)
};

/// A component that takes part in layout. A subclass that overrides `OnEnable` or `OnDisable` calls these.
class LayoutDriver : public Component {
  PELLMAR_CLASS(LayoutDriver, Component)

 public:
  static constexpr bool NeedsBox = true;

  /// Sizes the own box. Called from the leaves up, before `Arrange`.
  virtual void Fit(int /*axis*/) {}
  /// Places the children. Called from the top down. Unless forced, it leaves them alone while the result is the same
  /// as last time, so that they can be animated.
  virtual void Arrange(int /*axis*/, bool /*force*/) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Sizes its node's box to the content: a text, an image or a layout group.
class ContentFitter : public LayoutDriver {
  PELLMAR_CLASS(ContentFitter, LayoutDriver)

 public:
  FitMode Horizontal = FitMode::Unconstrained;
  FitMode Vertical = FitMode::Unconstrained;

  void Fit(int axis) override;

  PELLMAR_FIELDS(Horizontal, Vertical)

 protected:
  /// The axis of the box that takes the content's size along `axis`.
  virtual int FittedAxis(int axis) const { return axis; }
};

/// Places its active children. It anchors them at its top left corner.
class LayoutGroup : public LayoutDriver, public LayoutSize {
  PELLMAR_CLASS(LayoutGroup, LayoutDriver)

 public:
  Margins Padding;
  Alignment Align = Alignment::Center;

  void Arrange(int axis, bool force) override;
  float PreferredWidth() override { return ContentSize(Members(), 0) + Padding.Total().x; }
  float PreferredHeight() override { return ContentSize(Members(), 1) + Padding.Total().y; }

  PELLMAR_FIELDS(Padding, Align)

 protected:
  /// A child's place along one axis, from the left or top of the padded area.
  struct Slot {
    Ref<Node> Child;
    float Start = 0;
    float Size = 0;

    bool operator==(const Slot&) const = default;
  };

  virtual bool Includes(const Node& child) const { return child.IsActiveSelf(); }
  virtual float ContentSize(const std::vector<Node*>& members, int axis) = 0;
  virtual std::vector<Slot> Divide(const std::vector<Node*>& members, int axis, float room) = 0;
  /// The part of the spare room that goes before the content.
  float Lead(int axis) const;

 private:
  std::vector<Node*> Members() const;

  std::array<std::vector<Slot>, 2> placed_;
};

/// Lines its children up. They keep their own size along an axis that the group does not control.
class LineGroup : public LayoutGroup {
  PELLMAR_CLASS(LineGroup, LayoutGroup)

 public:
  float Spacing = 0;
  /// Gives the children the size that they prefer, or less when there is no room.
  bool ControlWidth = false;
  bool ControlHeight = false;
  /// Shares out the spare room: controlled children grow, others are spread apart.
  bool ExpandWidth = false;
  bool ExpandHeight = false;
  bool Reverse = false;

  PELLMAR_FIELDS(Spacing, ControlWidth, ControlHeight, ExpandWidth, ExpandHeight, Reverse)

 protected:
  explicit LineGroup(int main_axis) : main_axis_(main_axis) {}
  float ContentSize(const std::vector<Node*>& members, int axis) override;
  std::vector<Slot> Divide(const std::vector<Node*>& members, int axis, float room) override;

 private:
  bool Controls(int axis) const { return axis == 0 ? ControlWidth : ControlHeight; }
  bool Expands(int axis) const { return axis == 0 ? ExpandWidth : ExpandHeight; }
  float Wanted(Node& child, int axis) const;
  float Give(Node& child, bool growing) const;
  std::vector<Slot> DivideAlong(std::vector<Node*> members, float room);

  int main_axis_;
};

class Row : public LineGroup {
  PELLMAR_CLASS(Row, LineGroup)

 public:
  Row() : LineGroup(0) {}
};

class Column : public LineGroup {
  PELLMAR_CLASS(Column, LineGroup)

 public:
  Column() : LineGroup(1) {}
};

/// Gives its children one size and fills rows with them. A short last row is aligned by itself.
class Grid : public LayoutGroup {
  PELLMAR_CLASS(Grid, LayoutGroup)

 public:
  Vec2 CellSize{100};
  Vec2 Spacing{0};
  /// As many as fit when 0.
  int Columns = 0;
  /// Fills each row from the right.
  bool Reverse = false;

  PELLMAR_FIELDS(CellSize, Spacing, Columns, Reverse)

 protected:
  float ContentSize(const std::vector<Node*>& members, int axis) override;
  std::vector<Slot> Divide(const std::vector<Node*>& members, int axis, float room) override;

 private:
  int ColumnCount() const;
  float Span(int cells, int axis) const;
};

}  // namespace Pellmar::Engine
