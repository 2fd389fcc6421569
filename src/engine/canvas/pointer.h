#pragma once

#include "engine/core/component.h"

namespace Pellmar::Engine {

enum class PointerAction { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag, Drop, Scroll, Select };

/// The state of one finger, as its handlers see it. Positions are screen points.
struct PointerEvent {
  int Id = 0;
  Vec2 Position{0};
  /// Since the last frame.
  Vec2 Delta{0};
  Vec2 PressPosition{0};
  Vec2 ScrollDelta{0};
  /// Grows while presses on one control follow each other quickly.
  int ClickCount = 0;
  bool Dragging = false;
  /// The touch was taken away, as when the app lost focus: its release is no click.
  bool Canceled = false;

  /// The frontmost node under the pointer, the one that took the press, and the one that takes the drag.
  Ref<Node> Hit;
  Ref<Node> Pressed;
  Ref<Node> Dragged;
};

/// A component that pointers reach on its node's box and on whatever takes input below it. An action goes to the
/// nearest node, from the hit upward, that has a running handler of it, and there to all such handlers.
class PointerHandler : public Component {
  PELLMAR_CLASS(PointerHandler, Component)

 public:
  static constexpr bool NeedsBox = true;

  /// Widens the box on every side for pointers, so that a small control is easy to hit.
  float HitPadding = 0;

  virtual bool Handles(PointerAction action) const = 0;
  /// A tap would do something now.
  virtual bool IsInteractable() const { return true; }

  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrop(const PointerEvent& /*event*/) {}
  virtual void OnScroll(const PointerEvent& /*event*/) {}

  /// These reach handlers of `Select`: a press selects the node, and then the keys go to it.
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnSubmit() {}
  virtual void OnCancel() {}
  /// -1 for left, 1 for right.
  virtual void OnMove(int /*direction*/) {}

  PELLMAR_FIELDS(HitPadding)
};

}  // namespace Pellmar::Engine
