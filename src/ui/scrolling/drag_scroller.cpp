/*
 * Turns pointer events into scrolling that subclasses carry out through Move and the centring
 * methods. A press stops all motion, drag steps move the content once one of them is large enough,
 * and the release is handled once. That release tries a swipe first, then coasting, then centring
 * on the closest element. CurrentSpped links the phases: the coast goes on from the step that the
 * last move left there.
 */
#include "ui/scrolling/drag_scroller.h"

#include <algorithm>
#include <cmath>

#include "core/coroutine_manager.h"

namespace CorvaneGames::UI {
namespace {

// Without centring, a coast ends when its step gets shorter than this.
constexpr float RestStep = 0.1F;
/// A finger that has stood still for this long flings nothing when it lifts.
constexpr double StillSeconds = 0.15;

}  // namespace

void DragScroller::OnEnable() {
  if (!EventTrigger) return;
  const auto open = [this] {
    gesture_open_ = true;
    OnStartTouch();
  };
  Listen(EventTrigger->OnPressedDown, open);
  Listen(EventTrigger->OnBeginDraging, open);
  Listen(EventTrigger->OnDraging, [this](Vec2 delta) { OnDrag(delta * DragScale()); });
  Listen(EventTrigger->OnPressedUp, &DragScroller::Release);
  Listen(EventTrigger->OnEndDraging, &DragScroller::Release);
}

void DragScroller::Release() {
  // The first report of the end clears the flag and the second finds it cleared; otherwise one
  // swipe could turn two pages.
  if (std::exchange(gesture_open_, false)) OnEndTouch(EventTrigger->CurrentDelta);
}

void DragScroller::OnStartTouch(Vec2 /*position*/) {
  if (Interactable) StopMotion();
}

void DragScroller::StopMotion() {
  CurrentSpped = Vec2(0);
  CenterToElementTween.Kill();
  inertia_.Stop();
}

void DragScroller::OnDrag(Vec2 delta) {
  if (!Interactable) return;
  // Unscaled time keeps the stillness test right while game time is slowed or paused.
  last_drag_time_ = Clock::UnscaledTime();
  // A single step has to exceed MinScrollDelta, as small ones do not add up: with 0.1, two steps
  // of 0.06 start nothing. The step that starts the drag does not move the content itself.
  if (Dragging) {
    Move(ScrollSpeed * delta * Vec2(ScrollX, ScrollY));
  } else if ((CanScrollX() && std::abs(delta.x) > MinScrollDelta) ||
             (CanScrollY() && std::abs(delta.y) > MinScrollDelta)) {
    Dragging = true;
    OnStartScroll(ClosestElementIndex);
  }
}

void DragScroller::OnEndTouch(Vec2 mouse_delta) {
  if (!Interactable) return;
  // Without this, a finger that drags, rests for 0.3 seconds and lifts would fling the content
  // with its old last step.
  if (std::exchange(Dragging, false) && Clock::UnscaledTime() - last_drag_time_ > StillSeconds) CurrentSpped = Vec2(0);
  if (CheckEndTouchSwipe(mouse_delta)) return;
  if (Inertia) {
    inertia_.Stop();
    inertia_ = CoroutineManager::StartCoroutine(Coast(), this);
  } else if (CenterToElement) {
    CenterToClosestElement(false);
  }
}

bool DragScroller::CheckEndTouchSwipe(Vec2 mouse_delta) {
  if (!EndTouchSwipe) return false;
  if (CanScrollX() && std::abs(mouse_delta.x) > EndTouchSwipeMin) {
    OnSwipe(mouse_delta.x > 0 ? SwipeDirection::Right : SwipeDirection::Left);
    return true;
  }
  if (CanScrollY() && std::abs(mouse_delta.y) > EndTouchSwipeMin) {
    OnSwipe(mouse_delta.y > 0 ? SwipeDirection::Up : SwipeDirection::Down);
    return true;
  }
  return false;
}

void DragScroller::OnSwipe(SwipeDirection direction) {
  if (!Swipe || !Interactable) return;
  int index = ClosestElementIndex;
  // The index stays within the list: with 5 elements, a left swipe at 4 stays at 4.
  if (direction == SwipeDirection::Left) index = std::min(index + 1, ElementCount() - 1);
  if (direction == SwipeDirection::Right) index = std::max(index - 1, 0);
  inertia_.Stop();
  CenterAtElement(index, false);
}

Routine DragScroller::Coast() {
  while (true) {
    // The power makes the decay independent of the frame rate: at 0.135, two frames of half a
    // second keep about 0.367 each, which together is 0.135 again.
    const bool inside = Move(CurrentSpped * std::pow(DecelerationRate, Clock::Delta()));
    const float step = glm::length(CurrentSpped);
    // With centring, running into an end also stops the coast. Without it only the step length
    // counts, so an elastic pull can go on.
    if (CenterToElement ? step < CenterMinSpeed || !inside : step < RestStep) break;
    co_await NextFrame();
  }
  if (CenterToElement) CenterToClosestElement(false);
}

bool DragScroller::HasElement(int index) const {
  if (index >= 0 && index < ElementCount()) return true;
  Log::Error("No Element with index:{}", index);
  return false;
}

Vec3 DragScroller::CenteredOn(Vec3 world_point, bool on_both_axes) const {
  // An axis with factor 0 keeps the content's coordinate. On the others, content at 10, a point at
  // 2 and Center at 5 give 13.
  const Vec3 axes(CanScrollX() || on_both_axes ? 1 : 0, CanScrollY() || on_both_axes ? 1 : 0, 0);
  return Content->Position() + (Center->Position() - world_point) * axes;
}

void DragScroller::AnnounceCentered() {
  OnCenterAtElement(ClosestElementIndex);
  if (HasDots && ScrollDots) ScrollDots->SetElement(ClosestElementIndex);
}

void DragScroller::Glide(Vec3 local_position, float distance, float time, const Action& on_step) {
  CenterToElementTween.Kill();
  // A time other than 0 wins; otherwise a distance of 6 at speed 2 takes 3 seconds.
  CenterToElementTween = Tweens::MoveLocal(Content, local_position, time != 0 ? time : distance / CenterToElementSpeed)
                             .Eased(CenterToElementEase)
                             .Until(this)
                             .OnUpdate(on_step);
}

void DragScroller::ShowScrollDots() const {
  ScrollDots->Show();
}

void DragScroller::HideScrollDots() const {
  ScrollDots->Hide();
}

PELLMAR_REGISTER(DragScroller)

}  // namespace CorvaneGames::UI
