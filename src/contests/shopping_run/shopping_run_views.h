#pragma once

#include "contests/players/player_data_system_controller.h"
#include "contests/shopping_run/shopping_run_model.h"
#include "contests/views/contest_view.h"
#include "engine/core/template.h"
#include "engine/time/alarm.h"

namespace Pellmar::ShoppingRun {

/// Fires the trigger of that name, in place of any other round state that the animator has not taken up yet.
void ShowRoundState(Animator& animator, RoundState state);
/// Only while the contest is live; `timer` may be empty. Gives the moment at which the time left shows one second
/// fewer, or null when the contest is not live.
std::optional<DateTime> ShowLiveTimer(const Ref<TessivTmpUiText>& timer);

/// Shows the unlock level, and later the player's place in a live contest.
class ShoppingRunFloatingButton : public CorvaneButton {
  PELLMAR_CLASS(ShoppingRunFloatingButton, CorvaneButton)

 public:
  void Refresh();
  /// Again at its next second while the contest is live.
  void RefreshTimer();
  void SetState(RoundState state) const { ShowRoundState(*FloatingButtonAnimator, state); }
  void OnButtonClick() override;

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void OnDisable() override { tick_.Cancel(); }

  Ref<Engine::Animator> FloatingButtonAnimator;
  Ref<TessivTmpUiText> TimerTextMesh;
  std::vector<Ref<Text>> PositionTextMeshes;
  Ref<CvMultipleAlphaNumericTextTessiv> UnlockLevelTextMesh;
  WallClock::Alarm tick_;

  PELLMAR_FIELDS(FloatingButtonAnimator, TimerTextMesh, PositionTextMeshes, UnlockLevelTextMesh)
};

/// One contestant's lane.
class ContestView : public Component {
  PELLMAR_CLASS(ContestView, Component)

 public:
  /// `contestant_index` is into the unsorted scores. True for the player's own lane.
  bool Initialize(const PlayerData& player_data, int contestant_index);
  void SetSetlf(bool self);
  void Refresh();
  void SetState(RoundState state) const { ShowRoundState(*Animator, state); }

 private:
  void OnEnable() override;
  void OnSelfUpdate();
  void OnProfileButtonClicked() const;
  void ShowScore(float score) const;

  Ref<Slider> Progress;
  std::vector<Ref<Text>> ScoreTextMeshes;
  Ref<Player::PlayerDataView> PlayerDataView;
  Ref<Node> TrophyToggle;
  Ref<Engine::Animator> Animator;
  Ref<CorvaneButton> ProfileButton;

  bool self_ = false;
  bool Initialized = false;
  int ContestantIndex = 0;

  PELLMAR_FIELDS(Progress, ScoreTextMeshes, PlayerDataView, TrophyToggle, Animator, ProfileButton)
};

/// The preview of a round's rewards, which hides itself after a while.
class ShoppingRunRewardsView : public Component {
  PELLMAR_CLASS(ShoppingRunRewardsView, Component)

 public:
  void Initialize(const std::vector<Reward>& rewards) const;
  void Show();
  void Hide(bool instant);

 private:
  void OnEnable() override;
  void SetShown(bool shown) const;

  Ref<Engine::CanvasGroup> CanvasGroup;
  int InfoDropDownHideTime = 5;
  Template<Contest::ContestRewardView> ContestRewardView;
  Ref<Node> ContestRewardViewParent;
  RoutineHandle HideCoroutine;

  PELLMAR_FIELDS(CanvasGroup, InfoDropDownHideTime, ContestRewardView, ContestRewardViewParent)
};

class BottomBarContestView : public Component {
  PELLMAR_CLASS(BottomBarContestView, Component)

 public:
  /// True for the player's own cell.
  bool Initialize(const PlayerData& player_data) const;

 private:
  std::vector<Ref<Text>> DisplayNameTextMeshes;
  std::vector<Ref<Node>> PlayerObjects;
  std::vector<Ref<Node>> NonPlayerObjects;

  PELLMAR_FIELDS(DisplayNameTextMeshes, PlayerObjects, NonPlayerObjects)
};

/// The contestants in ranking order.
class BottomBarView : public Component {
  PELLMAR_CLASS(BottomBarView, Component)

 public:
  static constexpr float VIEW_HEIGHT = 250;

  void InitializeContestViews();
  /// Again at its next second while the contest is live.
  void RefreshTimer();

 private:
  void OnEnable() override { RefreshTimer(); }
  void OnDisable() override { tick_.Cancel(); }

  Ref<TessivTmpUiText> TimerText;
  WallClock::Alarm tick_;
  std::vector<Ref<BottomBarContestView>> BottomBarContestViews;

  PELLMAR_FIELDS(TimerText, BottomBarContestViews)
};

/// Activates one view for each score and hides the rest. `fill` gets the view, the contestant's profile and the index.
template <class View, class Fill>
void FillContestants(const std::vector<Ref<View>>& views, const std::vector<Contest::ContestantScore>& scores,
                     Fill fill) {
  for (int index = 0; index < std::ssize(views); ++index) {
    views[index]->SetActive(index < std::ssize(scores));
    if (index >= std::ssize(scores)) continue;
    if (const PlayerData* profile = Player::PlayerDataSystemController::Instance()->GetPlayerData(scores[index].Tag))
      fill(*views[index], *profile, index);
  }
}

}  // namespace Pellmar::ShoppingRun
