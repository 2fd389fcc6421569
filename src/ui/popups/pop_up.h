#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "ui/popups/pop_up_type_fwd.h"

namespace CorvaneGames::UI::PopUps {

/// The base of every modal window; its template extends "UI/PopUp" or "UI/BarePopUp". Its animations drive its life:
/// the default one calls `AppearSound` and `Opened`, and the one that "Hide" triggers ends in `Closed`. A closed popup
/// is reused. A subclass that overrides `OnCreate` or `OnEnable` calls the base's.
class PopUp : public Component {
  PELLMAR_CLASS(PopUp, Component)

 public:
  PopUp();

  /// `ByName` unless the template gives one.
  PopUpType Type;
  /// A further instance may be shown while one is open.
  bool CanHaveMultiple = false;
  /// Laid out at once when the popup is enabled and when it has opened.
  Ref<Node> LayoutGroup;

  /// As the last show asked: a sibling index, or -1 for the front.
  int Order = -1;
  /// It counts as closed although it is still visible.
  bool VirtuallyClosed = false;
  /// Close buttons and the back key act only while this is true.
  bool InputEnabled = false;
  bool SystemBackButton = false;

  Event<> OnOpen;
  /// Just before the popup is deactivated.
  Event<Ref<PopUp>> OnClosed;
  Event<Ref<PopUp>> OnVirtuallyClosed;

  Ref<Engine::CanvasGroup> CanvasGroup() const { return Get<Engine::CanvasGroup>(); }
  /// Open, not on its way out, and with a dark overlay that hides the popups behind it.
  bool CoversThoseBehind() const;

  /// For callers, right after the show.
  virtual void Initialize() {}
  virtual void SetSystemBackInput(bool state) { SystemBackButton = state; }
  virtual void InputLocked(bool locked);
  /// Starts the hide animation, once.
  virtual void Close();
  virtual void CloseClicked();
  virtual void OnSystemBackHandler();

  virtual void AppearSound();
  virtual void HideSound() {}
  virtual void Opened();
  virtual void VirtualClosed();
  virtual void Closed();

  PELLMAR_FIELDS(Type, CanHaveMultiple, LayoutGroup)
  PELLMAR_OPERATIONS(Close, CloseClicked, InputLocked, SetSystemBackInput, AppearSound, HideSound, Opened,
                     VirtualClosed, Closed)

 protected:
  void OnCreate() override;
  void OnEnable() override;

  Ref<Engine::Animator> PopUpAnimator;
  /// That of the child "Black_Overlay", if there is one.
  Ref<Engine::Animator> BackgroundAnimator;

  /// For a popup that fades its overlay by an animation of its own before it closes: those behind come back now.
  void UncoverThoseBehind() { uncovered_ = true; }

 private:
  void RebuildLayout() const;

  bool closing_ = false;
  bool uncovered_ = false;
};

}  // namespace CorvaneGames::UI::PopUps
