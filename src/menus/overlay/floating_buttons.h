#pragma once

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

/// Builds the floating buttons of one side, under a column that it shrinks when they outgrow the room.
/// A button that has nothing to offer deactivates its node, and the rest close up.
class FloatingButtonsColumn : public Component {
  PELLMAR_CLASS(FloatingButtonsColumn, Component)

 public:
  /// Makes a button, below those of its own and lower orders.
  Ref<FloatingButtonPlace> Add(const Template<FloatingButtonPlace>& source) const;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  FloatingSide Side = FloatingSide::Left;
  /// As high as its buttons.
  Ref<Node> Buttons;

  PELLMAR_FIELDS(Side, Buttons)
};

}  // namespace Pellmar
