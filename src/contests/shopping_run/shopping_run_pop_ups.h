#pragma once

#include "contests/shopping_run/shopping_run_views.h"
#include "ui/popups/pop_up.h"

namespace Pellmar::ShoppingRun {

/// Announces a round. Every way of closing it leads to the race.
class ShoppingRunPopUp : public PopUp {
  PELLMAR_CLASS(ShoppingRunPopUp, PopUp)

 public:
  void Refresh();
  /// Again at the contest's next second while it is live.
  void RefreshTimer();
  void OnClickContinue() { Close(); }
  void Close() override;

 private:
  void OnEnable() override;
  void OnDisable() override { tick_.Cancel(); }

  Ref<CorvaneButton> PlayButton;
  Ref<TessivTmpUiText> TimerText;
  Ref<TessivAlphaNumericText> RoundText;
  WallClock::Alarm tick_;

  PELLMAR_FIELDS(PlayButton, TimerText, RoundText)
};

/// The race. Its gift previews the round's rewards, and pays them once the round is won.
/// It is opened through `ShoppingRunController::OpenContestPopUp`.
class ShoppingRunContestPopUp : public PopUp {
  PELLMAR_CLASS(ShoppingRunContestPopUp, PopUp)

 public:
  static constexpr const char* CLAIMED = "Claimed";

  using PopUp::Initialize;
  void Initialize(const std::string& contest_id);
  void Refresh() const;
  /// Again at the contest's next second or its start, and whenever the save or the contest changes.
  void RefreshTimer();
  void SetState(RoundState state) const;
  void EventStateChanged(const std::string& contest_id, ContestState state) const;
  void AppearSound() override;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { tick_.Cancel(); }
  void GiftButtonClicked();
  void GiftCloseClicked() const;
  void ClaimRound();
  void GiftPopUpClosed();

  Ref<Animator> ContestAnimator;
  Ref<TessivTmpUiText> TimerText;
  Ref<TessivAlphaNumericText> RoundText;
  Ref<TessivAlphaNumericText> ExplanationText;
  /// A round lost says "so close" only to a player whose cart had moved.
  Ref<TessivTmpUiText> DefeatText;
  Ref<CorvaneButton> GiftButton;
  Ref<CorvaneButton> GiftCloseButton;
  Ref<CorvaneButton> InformationButton;
  Ref<ShoppingRun::ShoppingRunRewardsView> ShoppingRunRewardsView;
  /// The first is the player's.
  std::vector<Ref<ContestView>> ContestViews;

  std::string ContestID;
  bool Initialized = false;
  WallClock::Alarm tick_;

  PELLMAR_FIELDS(ContestAnimator, TimerText, RoundText, ExplanationText, DefeatText, GiftButton, GiftCloseButton,
                 InformationButton, ShoppingRunRewardsView, ContestViews)
};

/// The standings under the level-begin popup, which opens and closes it. It takes no taps and no back key.
class BottomBarPopUp : public PopUp {
  PELLMAR_CLASS(BottomBarPopUp, PopUp)

 public:
  static constexpr const char* SHOW_TRIGGER = "Show";
  static constexpr const char* HIDE_TRIGGER = "Hide";

  void Initialize() override;
  void Show() const { PopUpAnimator->SetTrigger(SHOW_TRIGGER); }
  void Hide() const { PopUpAnimator->SetTrigger(HIDE_TRIGGER); }
  void ResetTriggers() const;

 private:
  Ref<ShoppingRun::BottomBarView> BottomBarView;

  PELLMAR_FIELDS(BottomBarView)
};

}  // namespace Pellmar::ShoppingRun
