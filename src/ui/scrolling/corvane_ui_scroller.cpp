/*
 * Scrolls a content box so that it keeps its viewport covered. A step is corrected by
 * `CalculateOffset` before it is applied, though an elastic move may pass the edge against growing
 * resistance. `MovingToPosition` then switches the elements by visibility and tells the listeners.
 * The boxes are compared in the space of the content's parent, where the steps are measured too.
 */
#include "ui/scrolling/corvane_ui_scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"

namespace CorvaneGames::UI {
namespace {

constexpr float EdgeTolerance = 0.001F;
constexpr float WheelStep = 120;

/// A point of a node in the space of one of its ancestors. Unlike world space, this holds while they are scaled to
/// nothing.
Vec2 Lifted(Vec2 point, const Node* node, const Node& ancestor) {
  // Scale comes before position, and rotation is left out: at scale 0.5 and position 100, a point
  // at 10 becomes 105.
  for (; node != &ancestor; node = node->Parent().Get())
    point = point * Vec2(node->LocalScale()) + Vec2(node->LocalPosition());
  return point;
}

}  // namespace

Rect BoxIn(Node& node, const Node& space) {
  const auto convert = [&](Vec2 point) -> Vec2 {
    return node.IsWithin(space) ? Lifted(point, &node, space)
                                : Vec2(space.WorldToLocal(node.LocalToWorld(Vec3(point, 0))));
  };
  return Rect::Between(convert(node.Box().LocalRect().Min()), convert(node.Box().LocalRect().Max()));
}

void CorvaneUIScroller::OnEnable() {
  if (!EventTrigger) EventTrigger = Get<CorvaneEventTrigger>();
  Base::OnEnable();
  if (EventTrigger) Listen(EventTrigger->OnScrolled, &CorvaneUIScroller::OnWheel);
}

// Canvas units per screen pixel: a root box 1080 wide on a screen of 540 gives 2.
float CorvaneUIScroller::DragScale() const {
  return Canvas::RootOf(GetNode())->Box().Size().x / Screen::Width;
}

void CorvaneUIScroller::OnWheel(Vec2 delta) {
  if (!Interactable || Dragging || delta.y == 0) return;
  if (Swipe) return OnSwipe(delta.y < 0 ? SwipeDirection::Left : SwipeDirection::Right);
  StopMotion();
  // One value drives both axes; `SetContentAnchoredPosition` drops the axis that does not scroll.
  // A `delta.y` of -1 gives (-120, 120), which lifts a vertical content.
  const Vec2 step = Vec2(delta.y, -delta.y) * WheelStep;
  SetContentAnchoredPosition(Content->Box().AnchoredPosition() + step + CalculateOffset(step));
  MovingToPosition();
}

DirectionType CorvaneUIScroller::Direction() const {
  using enum DirectionType;
  if (CanScrollX()) return CanScrollY() ? Both : Horizontal;
  return CanScrollY() ? Vertical : None;
}

void CorvaneUIScroller::AddElement(const Ref<CvUIScrollerElement>& element, int index) {
  Elements.insert(index < 0 ? Elements.end() : Elements.begin() + std::min(index, ElementCount()), element);
}

// `scroll + offset` would stop at the edge; taking off the rubber part lets the content pass it.
// Gives false when the step had to be corrected.
bool CorvaneUIScroller::Move(Vec2 scroll) {
  const Vec2 offset = CalculateOffset(scroll);
  CurrentSpped = scroll + offset;
  for (int axis = 0; axis < 2 && Elastic; ++axis)
    CurrentSpped[axis] -= RubberDelta(offset[axis], Viewport->Box().Size()[axis]);
  SetContentAnchoredPosition(Content->Box().AnchoredPosition() + CurrentSpped);
  MovingToPosition();
  return offset == Vec2(0);
}

// With a viewport from 0 to 100 and content from -50 to 150, a step of 80 gives a `low_gap` of
// -30, which pulls the content's low edge back to 0. A step of -80 gives a `high_gap` of 30.
Vec2 CorvaneUIScroller::CalculateOffset(Vec2 delta) const {
  Vec2 offset(0);
  if (!ClampX && !ClampY) return offset;
  const Rect view = BoxIn(*Viewport, *Content->Parent());
  const Rect content = BoxIn(*Content, *Content->Parent());
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? CanScrollX() : CanScrollY())) continue;
    const float low_gap = view.Min()[axis] - content.Min()[axis] - delta[axis];
    const float high_gap = view.Max()[axis] - content.Max()[axis] - delta[axis];
    // Content that is smaller than the viewport rests at the left or bottom edge.
    if (low_gap < -EdgeTolerance || high_gap > EdgeTolerance)
      offset[axis] = low_gap < 0 ? low_gap : std::min(high_gap, low_gap);
  }
  return offset;
}

// Grows ever more slowly and stays below `view_size`: with a view of 100 and an `Elasticity` of 1,
// 100 gives 50.
float CorvaneUIScroller::RubberDelta(float over_stretching, float view_size) const {
  return std::copysign(view_size * (1 - 1 / (std::abs(over_stretching) * Elasticity / view_size + 1)), over_stretching);
}

void CorvaneUIScroller::SetContentAnchoredPosition(Vec2 position) {
  const Vec2 present = Content->Box().AnchoredPosition();
  position = {CanScrollX() ? position.x : present.x, CanScrollY() ? position.y : present.y};
  if (position != present) Content->Box().SetAnchoredPosition(position);
}

void CorvaneUIScroller::MoveToPosition(Vec3 position, bool instant, float time) {
  const Node& space = *Content->Parent();
  Vec2 step = space.WorldToLocal(position) - space.WorldToLocal(Content->Position());
  step += CalculateOffset(step);
  const Vec3 target = Content->LocalPosition() + Vec3(step, 0);
  if (!instant) return Glide(target, glm::length(step), time, [this] { MovingToPosition(); });
  Content->SetLocalPosition(target);
  MovingToPosition();
}

void CorvaneUIScroller::MovingToPosition() const {
  // Elements are switched before the listeners are told, so that these see the new state.
  ManageElementsInBounds();
  OnValueChanged(Content->Box().AnchoredPosition());
}

void CorvaneUIScroller::CenterAtElement(int index, bool instant, float time) {
  if (HasElement(index)) CenterAtElement(Elements[index], instant, time);
}

// An element outside the list is centred too, with -1 as the closest index.
void CorvaneUIScroller::CenterAtElement(const Ref<CvUIScrollerElement>& element, bool instant, float time) {
  if (!element) return;
  const auto place = std::ranges::find(Elements, element);
  ClosestElementIndex = place == Elements.end() ? -1 : static_cast<int>(place - Elements.begin());
  MoveToPosition(CenteredOn(element->Box().WorldCenter(), Swipe), instant, time);
  AnnounceCentered();
}

Ref<CvUIScrollerElement> CorvaneUIScroller::CheckClosestElement() {
  return ChooseClosest(Elements, [](CvUIScrollerElement& element) { return element.Box().WorldCenter(); });
}

// Tests the element's position, not its whole box, in the viewport's own space.
bool CorvaneUIScroller::IsElementInBounds(const CvUIScrollerElement& element) const {
  const Rect view = Viewport->Box().LocalRect();
  return Rect::Between(view.Min() - VisibleThreshold, view.Max() + VisibleThreshold)
      .Contains(Viewport->WorldToLocal(element.GetNode().Position()));
}

void CorvaneUIScroller::ManageElementsInBounds() const {
  if (!ManageInBoundsElements) return;
  for (const auto& element : Elements) {
    const ViewBoundsInteraction rule = element->ViewBoundsInteraction;
    // For `VisibleOutside` the right side is false, so an element out of view compares equal and
    // is switched on. `None` keeps it on everywhere.
    element->SetActive(rule == ViewBoundsInteraction::None ||
                       IsElementInBounds(*element) == (rule == ViewBoundsInteraction::VisibleInside));
  }
}

PELLMAR_REGISTER(CvUIScrollerElement)
PELLMAR_REGISTER(CorvaneUIScroller)

}  // namespace CorvaneGames::UI
