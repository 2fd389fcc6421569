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

/// The floating buttons keep below this node and all it holds, where it reaches over a column on the screen or comes
/// near it.
class FloatingButtonsCeiling : public Component {
  PELLMAR_CLASS(FloatingButtonsCeiling, Component)

 public:
  /// How far below its own box the ceiling reaches, in its own units: room for what hangs from it at its largest, so
  /// that the columns stand at the same place whatever hangs there now.
  float Below = 0;

  PELLMAR_FIELDS(Below)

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
/// A button that has nothing to offer deactivates its node, and the rest close up. Both sides share one table of
/// slots: they start as low as the lowest ceiling over either, and have one gap and one size, those that fit the
/// fuller side; so a button's slot is the same on both sides and in every room.
class FloatingButtonsColumn : public Component {
  PELLMAR_CLASS(FloatingButtonsColumn, Component)

 public:
  /// Makes a button, below those of its own and lower orders.
  Ref<FloatingButtonPlace> Add(const Template<FloatingButtonPlace>& source) const;

 private:
  /// Where the slots of both sides are.
  struct Slots {
    float Drop = 0;  // from the top of the columns' room, in the units of the columns' parent
    float Spacing = 0;
    float Scale = 1;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  static Slots SharedSlots();
  /// How far it must come down to keep below the ceilings; null while it cannot tell.
  std::optional<float> DropBelowCeilings();
  int ShownButtons() const;
  float TallestButton() const;

  FloatingSide Side = FloatingSide::Left;
  /// As high as its buttons.
  Ref<Node> Buttons;
  /// The buttons grow no larger, even with room to spare, so that they keep clear of the neighbour beside them.
  float LargestScale = 1;

  /// The gap that the template asks for, kept for when the column has room again.
  std::optional<float> OwnSpacing;

  PELLMAR_FIELDS(Side, Buttons, LargestScale)
};

}  // namespace Pellmar
