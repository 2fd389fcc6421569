#pragma once

#include "ui/input/cv_event_handler.h"

namespace CorvaneGames::UI {

PELLMAR_ENUM(SwipeDirection, Left, Right, Up, Down)

/// Reports the raw gestures on an area: presses, drags, taps and swipes. Offsets are fractions of the screen.
class CorvaneEventTrigger : public CvEventHandler {
  PELLMAR_CLASS(CorvaneEventTrigger, CvEventHandler)

 public:
  /// `OnDraging` gives fractions of the screen instead of pixels.
  bool ScaleDelta = true;
  float ClickOffsetThreshold = 0.01F;
  float ClickTimeThreshold = 0.5F;
  bool SwipeHorizontal = false;
  bool SwipeVertical = false;
  float SwipeOffsetThreshold = 0.1F;
  float SwipeTimeThreshold = 1;
  float ReuseSwipeTimeThreshold = 0;

  Vec2 DownPosition{0};
  /// In pixels, since the previous pointer event.
  Vec2 CurrentDelta{0};

  Event<> OnClicked;
  Event<SwipeDirection> OnSwiped;
  Event<Vec2> OnDraging;
  /// These four carry the screen position.
  Event<Vec2> OnBeginDraging;
  Event<Vec2> OnEndDraging;
  Event<Vec2> OnPressedDown;
  Event<Vec2> OnPressedUp;
  Event<> OnPointerEntered;
  Event<> OnPinterExited;
  Event<Vec2> OnScrolled;

  /// Needs a canvas group on the node.
  void SetInputEnabled(bool enabled);

  bool Handles(PointerAction action) const override;
  /// An area that is only dragged is not something to tap.
  bool IsInteractable() const override { return OnClicked.HasSubscribers(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

  PELLMAR_FIELDS(ScaleDelta, ClickOffsetThreshold, ClickTimeThreshold, SwipeHorizontal, SwipeVertical,
                 SwipeOffsetThreshold, SwipeTimeThreshold, ReuseSwipeTimeThreshold)

 private:
  void Track(Vec2 position);
  void Classify(Vec2 release_position);
  std::optional<SwipeDirection> DirectionOf(Vec2 offset) const;

  double DownTime = 0;
  double LastSwipeTime = 0;
  Vec2 LastPositon{0};
};

}  // namespace CorvaneGames::UI
