#pragma once

#include <optional>

#include "core/namespaces.h"

namespace Pellmar {

PELLMAR_ENUM(FloatingSide, Left, Right)

/// Gives a template of the folder "Menus/FloatingButtons" its place on the menu.
class FloatingButtonPlace : public Component {
  PELLMAR_CLASS(FloatingButtonPlace, Component)

 public:
  FloatingSide Side = FloatingSide::Left;
  /// The lowest is at the top.
  int Order = 0;

  PELLMAR_FIELDS(Side, Order)
};

/// The floating buttons keep below this node and all it holds, where it reaches over a column on the screen.
class FloatingButtonsCeiling : public Component {
  PELLMAR_CLASS(FloatingButtonsCeiling, Component)

 public:
  /// The lowest edge on the screen of those that are shown and overlap the span from `left` to `right`; null when
  /// none does.
  static std::optional<float> LowestOver(float left, float right);
  /// One is on a page that is sliding in or out, whose ceiling is not yet where it will rest.
  static bool AnySliding();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Builds the floating buttons of one side, under a column that it shrinks when they outgrow the room.
/// A button that has nothing to offer deactivates its node, and the rest close up. The column starts below any
/// ceiling that reaches over it.
class FloatingButtonsColumn : public Component {
  PELLMAR_CLASS(FloatingButtonsColumn, Component)

 public:
  /// Makes a button, below those of its own and lower orders.
  Ref<FloatingButtonPlace> Add(const Template<FloatingButtonPlace>& source) const;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void KeepBelowCeilings();
  /// Narrows the gaps between the buttons as far as they must to fit the room, and gives how much higher the column
  /// then is than its box says, until the layout catches up.
  float CloseUpGaps(float room);

  FloatingSide Side = FloatingSide::Left;
  /// As high as its buttons.
  Ref<Node> Buttons;

  /// The gap that the template asks for, kept for when the column has room again.
  std::optional<float> OwnSpacing;

  PELLMAR_FIELDS(Side, Buttons)
};

}  // namespace Pellmar
