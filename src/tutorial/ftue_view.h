#pragma once

#include <vector>

#include "tutorial/ftue_canvas.h"
#include "types/ftue_type.h"
#include "ui/buttons/corvane_button.h"
#include "ui/input/system_back.h"

namespace CorvaneFramework::Tessiv {
class TessivTmpUiText;
}  // namespace CorvaneFramework::Tessiv

namespace Pellmar::FTUE {

/// One tutorial on the screen. Its animator drives its life: the show state calls `PlayUnlockSFX` and `Opened`, and
/// the one that follows when "Show" is cleared ends in `Closed`. All of its parts are optional.
class FTUEView : public Component {
  PELLMAR_CLASS(FTUEView, Component)

 public:
  static constexpr std::string_view FTUE_BUBBLE_SHOW = "FTUE_Bubble_Show";

  FTUEType Type = FTUEType::None;
  /// Clicked on the player's behalf after the view's action.
  Ref<CorvaneButton> FTUECloseButton;
  /// A tap on one hurries the show animation.
  std::vector<Ref<CorvaneButton>> SkipButtons;

  Event<> OnOpen;
  /// Just before the view is deactivated.
  Event<Ref<FTUEView>> OnClosed;
  Event<> OnUnlockSFX;
  Event<Ref<FTUEView>> OnFTUEAction;

  /// Puts overlay, icon and finger on a box of the interface, and keeps them there while it moves.
  void SetTarget(const Ref<Node>& target);
  /// Both take world positions.
  FTUEView& SetOverlayPosition(Vec3 position);
  FTUEView& SetFingerPosition(Vec3 position);
  void HideFTUEFinger();
  /// Until a view closes, touches reach only `control` and the skip buttons.
  void RestrictInputTo(const Ref<Node>& control) const;
  /// The view hides when `action` is next raised. The back key then reaches what lies under the view, which may raise
  /// it by closing.
  void SetFTUECloseAction(Event<>& action);

  void Show();
  void Hide();

  virtual void FTUEActionClicked();
  virtual void CloseClicked() { Hide(); }
  /// Leaves the countdown stopped, unlike `FTUEController::HideCurrentFTUE`.
  virtual void Close() { Hide(); }
  virtual void FTUEActionComplete() { Hide(); }
  virtual void Opened();
  virtual void PlayUnlockSFX() { OnUnlockSFX.Raise(); }
  virtual void Closed();

  PELLMAR_OPERATIONS(FTUEActionClicked, CloseClicked, Close, Opened, PlayUnlockSFX, Closed)

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override { FollowTarget(); }

 private:
  Ref<FTUEFinger> Finger() const { return GetInChildren<FTUEFinger>(Search::All); }
  void FollowTarget();
  void SkipAnimation();
  void EnableSkipButtons(bool enabled);
  void TimeUp();
  /// The back key does what the view's own close button does; a view without one keeps the key from the screen under
  /// it, which would leave the one allowed control out of reach.
  void BackPressed();
  Ref<SystemBackHandler> BackHandler() const { return Get<SystemBackHandler>(); }

  /// Shown when this view has closed.
  Template<FTUEView> NextFTUE;
  /// Closes by itself, `FTUETime` seconds after it has opened.
  bool Timed = false;
  float FTUETime = 5;
  /// On a target it reaches 100 further down than authored.
  Ref<Node> Overlay;
  Ref<Node> Icon;
  Ref<TessivTmpUiText> ABTestText;
  /// Closes when a popup or another page is shown.
  bool CloseOnOtherAction = false;

  RoutineHandle FTUETimer;
  Ref<Node> target_;
  bool overlay_grown_ = false;

  PELLMAR_FIELDS(Type, NextFTUE, Timed, FTUETime, Overlay, Icon, ABTestText, CloseOnOtherAction, FTUECloseButton,
                 SkipButtons)
};

/// Ends the current tutorial.
class CloseFTUEBTN : public CorvaneButton {
  PELLMAR_CLASS(CloseFTUEBTN, CorvaneButton)

 public:
  void OnButtonClick() override;
};

}  // namespace Pellmar::FTUE
