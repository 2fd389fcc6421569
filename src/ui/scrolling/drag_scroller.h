#pragma once

#include <algorithm>

#include "engine/tween/tween.h"
#include "ui/input/corvane_event_trigger.h"
#include "ui/scrolling/scroll_dots.h"

namespace CorvaneGames::UI {

/// The gestures that both scrollers share: a press stops all motion, a drag moves the content, and a release pages,
/// coasts, or brings the nearest element to `Center`. A subclass that overrides `OnEnable` calls the base's.
class DragScroller : public Component {
  PELLMAR_CLASS(DragScroller, Component)

 public:
  Ref<Node> Content;
  Ref<Node> Center;
  /// Without one the owner calls the gesture operations.
  Ref<CorvaneEventTrigger> EventTrigger;

  /// Above 0, an axis scrolls, and drags along it are scaled by this.
  float ScrollX = 0;
  float ScrollY = 0;
  bool ClampX = false;
  bool ClampY = false;
  float ScrollSpeed = 1;
  /// The smallest drag step that starts scrolling.
  float MinScrollDelta = 0.1F;
  bool Elastic = false;
  float Elasticity = 0;

  bool Inertia = false;
  /// The fraction of its speed that coasting keeps after a second.
  float DecelerationRate = 0.135F;
  bool CenterToElement = false;
  /// The step below which coasting turns into centring.
  float CenterMinSpeed = 1;
  /// Units per second.
  float CenterToElementSpeed = 2;
  Curve CenterToElementEase = Ease::OutQuad;

  bool Swipe = false;
  /// A release whose last step is longer than `EndTouchSwipeMin` counts as a swipe.
  bool EndTouchSwipe = false;
  float EndTouchSwipeMin = 1;
  bool HasDots = false;
  Ref<Pellmar::ScrollDots> ScrollDots;
  /// Gestures do nothing while false; moves made by code still work.
  bool Interactable = true;

  /// The last step that was made.
  Vec2 CurrentSpped{0};
  int ClosestElementIndex = 0;
  bool Dragging = false;
  Event<int> OnCenterAtElement;
  Event<int> OnStartScroll;

  bool CanScrollX() const { return ScrollX > 0; }
  bool CanScrollY() const { return ScrollY > 0; }
  /// Coasting.
  bool Stoping() const { return inertia_.IsRunning(); }

  void OnStartTouch(Vec2 position = Vec2(0));
  void OnDrag(Vec2 delta);
  /// `mouse_delta` is the pointer's last step.
  virtual void OnEndTouch(Vec2 mouse_delta);
  void OnSwipe(SwipeDirection direction);
  /// Whether the release counted as a swipe.
  bool CheckEndTouchSwipe(Vec2 mouse_delta);

  /// One step; false when it ran into an end.
  virtual bool Move(Vec2 scroll) = 0;
  /// A `time` of 0 goes by `CenterToElementSpeed`.
  virtual void CenterAtElement(int index, bool instant, float time = 0) = 0;
  /// Nothing without elements.
  virtual void CenterToClosestElement(bool instant) = 0;

  void ShowScrollDots() const;
  void HideScrollDots() const;

  PELLMAR_FIELDS(Content, Center, EventTrigger, ScrollX, ScrollY, ClampX, ClampY, ScrollSpeed, MinScrollDelta, Elastic,
                 Elasticity, Inertia, DecelerationRate, CenterToElement, CenterMinSpeed, CenterToElementSpeed,
                 CenterToElementEase, Swipe, EndTouchSwipe, EndTouchSwipeMin, HasDots, ScrollDots, Interactable)

 protected:
  void OnEnable() override;

  virtual int ElementCount() const = 0;
  /// How far the content moves for one unit of the trigger's drag.
  virtual float DragScale() const { return 1; }
  /// Logs an error for one that is out of range.
  bool HasElement(int index) const;
  /// The element whose world point, as `place` gives it, lies nearest to `Center`; the first of equals wins. Its index
  /// becomes `ClosestElementIndex`, which is 0 when there are no elements, and the result empty.
  template <class T, class Place>
  Ref<T> ChooseClosest(const std::vector<Ref<T>>& elements, Place place) {
    const auto distance = [&](const Ref<T>& element) { return glm::distance(place(*element), Center->Position()); };
    ClosestElementIndex = static_cast<int>(std::ranges::min_element(elements, {}, distance) - elements.begin());
    return elements.empty() ? nullptr : elements[ClosestElementIndex];
  }
  /// Where the content must be, in the world, for a point of it to lie at `Center`.
  Vec3 CenteredOn(Vec3 world_point, bool on_both_axes) const;
  void AnnounceCentered();
  /// Moves the content to a position in its parent's space. `distance` gives the time when there is none.
  void Glide(Vec3 local_position, float distance, float time, const Action& on_step = {});
  void StopMotion();

 private:
  void Release();
  Routine Coast();

  Tween CenterToElementTween;
  RoutineHandle inertia_;
  /// A drag is reported to end twice: by its pointer going up, and by its end.
  bool gesture_open_ = false;
  double last_drag_time_ = 0;
};

}  // namespace CorvaneGames::UI
