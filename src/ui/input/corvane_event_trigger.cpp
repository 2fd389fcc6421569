/*
 * Forwards pointer events to subscribers and then to whatever lies behind, and derives taps and
 * swipes itself. The press stores a position and a time, drags and the release update the delta
 * through `Track`, and the release hands over to `Classify`, which compares the end with the
 * stored start. At most one of swipe and tap comes out of a release.
 */
#include "ui/input/corvane_event_trigger.h"

#include <cmath>

#include "engine/canvas/canvas.h"

namespace CorvaneGames::UI {

void CorvaneEventTrigger::SetInputEnabled(bool enabled) {
  Get<CanvasGroup>()->TakesInput = enabled;
}

bool CorvaneEventTrigger::Handles(PointerAction action) const {
  return action != PointerAction::Drop && action != PointerAction::Select;
}

void CorvaneEventTrigger::OnPointerDown(const PointerEvent& event) {
  // Both start at the press, so the first delta is measured from there.
  DownPosition = LastPositon = event.Position;
  CurrentDelta = Vec2(0);
  DownTime = Clock::UnscaledTime();
  OnPressedDown(event.Position);
  TryToPropagate(PointerAction::Down, event);
}

void CorvaneEventTrigger::OnPointerUp(const PointerEvent& event) {
  Track(event.Position);
  OnPressedUp(event.Position);
  // A canceled press still reports its release above, but can be neither a tap nor a swipe.
  if (!event.Canceled) Classify(event.Position);
  TryToPropagate(PointerAction::Up, event);
}

// Only passes the event on; `OnClicked` is raised by `Classify` at the release, under this class's
// own thresholds.
void CorvaneEventTrigger::OnPointerClick(const PointerEvent& event) {
  TryToPropagate(PointerAction::Click, event);
}

void CorvaneEventTrigger::OnPointerEnter(const PointerEvent& event) {
  OnPointerEntered();
  TryToPropagate(PointerAction::Enter, event);
}

void CorvaneEventTrigger::OnPointerExit(const PointerEvent& event) {
  OnPinterExited();
  TryToPropagate(PointerAction::Exit, event);
}

void CorvaneEventTrigger::OnBeginDrag(const PointerEvent& event) {
  // The press may have gone to a button inside the area.
  LastPositon = event.PressPosition;
  OnBeginDraging(event.Position);
  TryToPropagate(PointerAction::BeginDrag, event);
}

void CorvaneEventTrigger::OnDrag(const PointerEvent& event) {
  Track(event.Position);
  OnDraging(ScaleDelta ? event.Delta / Screen::Size() : event.Delta);
  TryToPropagate(PointerAction::Drag, event);
}

void CorvaneEventTrigger::OnEndDrag(const PointerEvent& event) {
  OnEndDraging(event.Position);
  TryToPropagate(PointerAction::EndDrag, event);
}

void CorvaneEventTrigger::OnScroll(const PointerEvent& event) {
  OnScrolled(event.ScrollDelta);
  TryToPropagate(PointerAction::Scroll, event);
}

void CorvaneEventTrigger::Track(Vec2 position) {
  // Stores the new position while reading the old one: moving from x 100 to 130 gives 30, and the
  // next delta counts from 130.
  CurrentDelta = position - std::exchange(LastPositon, position);
}

void CorvaneEventTrigger::Classify(Vec2 release_position) {
  // Each axis is divided by its own screen side: on a 1000 by 2000 screen, 100 pixels are 0.1
  // across but 0.05 upwards.
  const Vec2 offset = (release_position - DownPosition) / Screen::Size();
  const double now = Clock::UnscaledTime();
  const double held = now - DownTime;
  const std::optional<SwipeDirection> direction = DirectionOf(offset);
  if (direction && glm::length(offset) >= SwipeOffsetThreshold && held <= SwipeTimeThreshold) {
    // A swipe that comes too soon after the last is dropped altogether and does not fall through
    // to the tap test.
    if (now - LastSwipeTime < ReuseSwipeTimeThreshold) return;
    LastSwipeTime = now;
    OnSwiped(*direction);
  } else if (held <= ClickTimeThreshold && glm::length(offset) <= ClickOffsetThreshold) {
    OnClicked();
  }
}

std::optional<SwipeDirection> CorvaneEventTrigger::DirectionOf(Vec2 offset) const {
  using enum SwipeDirection;
  // With both axes on, the longer one wins and a tie goes to the vertical. With only the vertical
  // on, a mostly sideways (0.3, 0.1) still gives `Up`.
  if (SwipeHorizontal && std::abs(offset.x) > std::abs(offset.y)) return offset.x > 0 ? Right : Left;
  if (SwipeVertical && offset.y != 0) return offset.y > 0 ? Up : Down;
  return std::nullopt;
}

PELLMAR_REGISTER(CorvaneEventTrigger)

}  // namespace CorvaneGames::UI
