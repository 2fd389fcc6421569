#pragma once

#include "engine/canvas/pointer.h"

namespace Pellmar::Engine {

/// Scrolls a child that is larger than this node's box, by drag, fling and wheel. Add a `Mask` to cut it.
class ScrollView : public PointerHandler {
  PELLMAR_CLASS(ScrollView, PointerHandler)

 public:
  Ref<Node> Content;
  bool Horizontal = false;
  /// The fraction of its speed that a fling keeps after a second.
  float DecelerationRate = 0.135F;
  Event<> Scrolled;

  /// How far the content can move; 0 when it fits.
  float Range() const;
  /// From the top or left end, between 0 and `Range()`.
  float Offset() const;
  /// Stops a fling.
  void SetOffset(float offset);
  /// Brings a node of the content as near to the middle as the ends allow.
  void ScrollTo(Node& element);

  bool Handles(PointerAction action) const override;
  /// Dragging is not tapping.
  bool IsInteractable() const override { return false; }
  void OnPointerDown(const PointerEvent& /*event*/) override { speed_ = 0; }
  void OnBeginDrag(const PointerEvent& /*event*/) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& /*event*/) override { dragging_ = false; }
  void OnScroll(const PointerEvent& event) override;

  PELLMAR_FIELDS(Content, Horizontal, DecelerationRate)

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  int Axis() const { return Horizontal ? 0 : 1; }
  /// A movement of the content in this node's space, as a change of the offset.
  float Along(Vec2 movement) const { return Horizontal ? -movement.x : movement.y; }
  void MoveTo(float offset);

  bool dragging_ = false;
  float dragged_this_frame_ = 0;
  float speed_ = 0;
};

}  // namespace Pellmar::Engine
