/*
 * Moves a node in world space and keeps it within limits, either at once or by an elastic pull.
 * Drags and coasting go through Move, which clamps after each step. Centring and MoveToPosition go
 * through GoTo, which jumps or glides and applies no limits itself.
 */
#include "ui/scrolling/scroller.h"

#include <algorithm>

namespace CorvaneGames::Utils {

bool Scroller::Move(Vec2 scroll) {
  CurrentSpped = scroll;
  Content->SetPosition(Content->Position() + Vec3(CanScrollX() ? scroll.x : 0, CanScrollY() ? scroll.y : 0, 0));
  // Each axis is checked in its own statement, so that the result of one cannot skip the pull on
  // the other.
  const bool inside_x = ClampX && CanScrollX() && CheckClampX();
  const bool inside_y = ClampY && CanScrollY() && CheckClampY();
  return inside_x || inside_y;
}

bool Scroller::CheckClamp(int axis, Vec2 min_max) {
  Vec3 position = Content->Position();
  // With limits -10 and 0, a position of 3 gives an excess of -13 and 3; only a positive part lies
  // outside.
  const Vec2 excess = Excess(position[axis], min_max);
  if (excess.x <= 0 && excess.y <= 0) return true;
  if (Elastic) {
    // In that case an Elasticity of 0.5 gives a step of -1.5 and a position of 1.5. Storing it as
    // the speed lets a coast continue inwards.
    CurrentSpped[axis] = (excess.x > 0 ? excess.x : -excess.y) * Elasticity;
    position[axis] += CurrentSpped[axis];
  } else {
    position[axis] = excess.x > 0 ? min_max.x : min_max.y;
  }
  Content->SetPosition(position);
  return false;
}

void Scroller::OnEndTouch(Vec2 mouse_delta) {
  // A swipe counts from ClosestElementIndex, so it must be brought up to date before the base
  // handles the release.
  if (Interactable) CheckClosestElement();
  Base::OnEndTouch(mouse_delta);
}

Ref<Node> Scroller::CheckClosestElement() {
  if (const Ref<Node> closest = ChooseClosest(Elements, [](const Node& element) { return element.Position(); }))
    ClosestElement = closest;
  return ClosestElement;
}

void Scroller::CenterAtElement(int index, bool instant, float time) {
  if (!HasElement(index)) return;
  ClosestElementIndex = index;
  ClosestElement = Elements[index];
  GoTo(CenteredOn(ClosestElement->Position(), Swipe), instant, time);
  AnnounceCentered();
}

void Scroller::CenterToClosestElement(bool instant) {
  // With no elements the last closest one may be gone.
  if (Elements.empty() || !CheckClosestElement()) return;
  GoTo(CenteredOn(ClosestElement->Position(), false), instant, 0);
  AnnounceCentered();
}

void Scroller::MoveToPosition(Vec3 position, bool instant, float time) {
  const auto limited = [](float value, Vec2 min_max) {
    // Unlike std::clamp, this stays defined when the minimum exceeds the maximum.
    return value < min_max.x ? min_max.x : std::min(value, min_max.y);
  };
  Vec3 target = Content->Position();
  if (CanScrollX()) target.x = limited(position.x, MinMaxX);
  if (CanScrollY()) target.y = limited(position.y, MinMaxY);
  GoTo(target, instant, time);
}

void Scroller::GoTo(Vec3 position, bool instant, float time) {
  if (instant) return Content->SetPosition(position);
  // The tween needs the parent's space, while the distance that sets its duration stays in world
  // units.
  Glide(Content->Parent()->WorldToLocal(position), glm::distance(position, Content->Position()), time);
}

PELLMAR_REGISTER(Scroller)

}  // namespace CorvaneGames::Utils
