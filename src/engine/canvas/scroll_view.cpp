/*
 * Turns drags, flings and wheel steps into one clamped offset along a single axis. Drag events
 * only add up movement; the late update applies it once a frame and tracks the speed that carries
 * on after release. The offset is read back from the content's position, not stored.
 */
#include "engine/canvas/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"

namespace Pellmar::Engine {
namespace {

constexpr float WheelStep = 120;
constexpr float RestSpeed = 5;
constexpr float SpeedSmoothing = 20;

Vec2 TopLeftOf(const Rect& area) {
  return {area.X, area.Y + area.Height};
}

}  // namespace

float ScrollView::Range() const {
  // Content 900 tall in a box 400 tall gives 500. The floor of 0 keeps the clamp bounds in
  // `MoveTo` in order.
  return std::max(0.0F, (Content->Box().Size() - Box().Size())[Axis()]);
}

float ScrollView::Offset() const {
  return Along(Vec2(Content->LocalPosition()) + TopLeftOf(Content->Box().LocalRect()) - TopLeftOf(Box().LocalRect()));
}

void ScrollView::SetOffset(float offset) {
  speed_ = 0;
  MoveTo(offset);
}

void ScrollView::ScrollTo(Node& element) {
  const Vec2 place = GetNode().WorldToLocal(element.Box().WorldCenter());
  SetOffset(Offset() + Along(Box().LocalRect().Center() - place));
}

void ScrollView::MoveTo(float offset) {
  constexpr float Tolerance = 0.01F;
  const float step = std::clamp(offset, 0.0F, Range()) - Offset();
  // Content resting against an end raises no `Scrolled`.
  if (std::abs(step) < Tolerance) return;
  Content->Box().SetAnchoredPosition(Content->Box().AnchoredPosition() + (Horizontal ? Vec2(-step, 0) : Vec2(0, step)));
  Scrolled();
}

bool ScrollView::Handles(PointerAction action) const {
  using enum PointerAction;
  return action == Down || action == BeginDrag || action == Drag || action == EndDrag || action == Scroll;
}

void ScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
  dragging_ = true;
  speed_ = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Canvas& canvas = *Canvas::RootOf(GetNode());
  const std::optional<Vec2> from = canvas.ScreenToLocal(GetNode(), event.Position - event.Delta);
  const std::optional<Vec2> to = canvas.ScreenToLocal(GetNode(), event.Position);
  if (from && to) dragged_this_frame_ += Along(*to - *from);
}

void ScrollView::OnScroll(const PointerEvent& event) {
  SetOffset(Offset() - event.ScrollDelta.y * WheelStep);
}

void ScrollView::OnLateUpdate() {
  const float seconds = Clock::UnscaledDelta();
  if (!Content || seconds <= 0) return;
  const float dragged = std::exchange(dragged_this_frame_, 0.0F);
  if (dragging_) {
    // At 60 frames a second this closes a third of the gap, so a finger held still before release
    // soon loses its fling.
    speed_ = Lerp(speed_, dragged / seconds, Clamp01(seconds * SpeedSmoothing));
  } else {
    // The power makes the decay independent of the frame rate: at 0.135, a speed of 1000 falls to
    // 135 in a second.
    speed_ = std::abs(speed_) < RestSpeed ? 0 : speed_ * std::pow(DecelerationRate, seconds);
  }
  MoveTo(Offset() + (dragging_ ? dragged : speed_ * seconds));
}

void ScrollView::OnDisable() {
  dragging_ = false;
  speed_ = 0;
}

PELLMAR_REGISTER(ScrollView)

}  // namespace Pellmar::Engine
