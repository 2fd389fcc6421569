#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "ui/input/cv_event_handler.h"

namespace CorvaneGames::UI {

/// The game's button, beside an engine `Button` on the same node: click sound, haptic, long press, show and hide.
/// A subclass puts its action in `OnButtonClick`, after the base's. An animator is optional, and is given whichever of
/// the bools "Pressed", "Show", "Instant" and "Enabled" it has.
class CorvaneButton : public CvEventHandler {
  PELLMAR_CLASS(CorvaneButton, CvEventHandler)

 public:
  /// A press that moves further than this, in logical pixels, is no click.
  static constexpr float CLICK_DISTANCE_THRESOLD = 10;
  static constexpr std::string_view MainField = "OnClick";

  /// Seconds of holding that make a long press; 0 for none.
  float LongClickTreshold = 0;
  /// Called with every click, for a button that needs no class of its own.
  Operation OnClick;

  Event<> OnShown;
  Event<> OnHidden;
  Event<> OnClicked;
  Event<> OnLongClicked;

  Ref<Engine::Animator> Animator() const { return Get<Engine::Animator>(); }
  Ref<Engine::Button> Button() const { return Get<Engine::Button>(); }
  Ref<Engine::CanvasGroup> CanvasGroup() const { return Get<Engine::CanvasGroup>(); }

  bool IsShown() const { return AnimatorFlag("Show"); }
  /// With `update` the look follows too.
  virtual void SetButtonEnabled(bool enabled, bool update);
  virtual void Show(bool instant);
  /// Unless instant, it is the hide animation that deactivates the node, by calling `Hidden`.
  virtual void Hide(bool instant);
  virtual void Shown();
  virtual void Hidden();

  virtual void OnButtonClick();
  virtual void OnLongButtonClick();
  virtual void PlayButtonSound();
  virtual void PlayButtonHaptics();

  bool Handles(PointerAction action) const override;
  bool IsInteractable() const override { return Button() && Button()->IsInteractable(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  PELLMAR_FIELDS(LongClickTreshold, OnClick)
  PELLMAR_OPERATIONS(Show, Hide, Shown, Hidden, OnButtonClick, PlayButtonSound, PlayButtonHaptics)

 protected:
  void SetAnimatorFlag(std::string_view name, bool value) const;
  bool AnimatorFlag(std::string_view name) const;

 private:
  Routine WatchPress(Vec2 down_position);

  /// Runs while the press may still become a click.
  RoutineHandle press_;
};

}  // namespace CorvaneGames::UI
