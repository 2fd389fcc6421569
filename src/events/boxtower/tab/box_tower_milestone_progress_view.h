#pragma once

#include "economy/rewards/simple_reward_view.h"
#include "ui/popups/pop_up.h"
#include "ui/widgets/cv_progress_bar.h"

namespace Pellmar::FTUE {
class FTUEView;
}  // namespace Pellmar::FTUE

namespace Pellmar::BoxTower {

/// The bar from the secured height to the next milestone; its counters show the tower's height. Its show animation
/// must call `AnimateBar`, and its reached state `MilestoneCompleted`, which presents the rewards and moves on.
class BoxTowerMilestoneProgressView : public CvProgressBar {
  PELLMAR_CLASS(BoxTowerMilestoneProgressView, CvProgressBar)

 public:
  /// Where the secured height and the milestone lie on the bar.
  static constexpr float MIN_NORMALIZED_BAR = 0.15F;
  static constexpr float MAX_NORMALIZED_BAR = 0.8F;

  /// Once for each milestone.
  static inline Event<> OnReached;
  Event<bool> OnVerticalToggled;
  /// Written by the animations.
  bool IsShowingVertical = false;

  /// Everything but the fill.
  void Initialize();
  void Refresh();
  void AnimateBar();
  /// Fills up again from nothing.
  void ContestEnd();
  void SetShow(bool show) const;
  bool IsBarDoneAnimating() const { return !BarAnimating; }

  void SetMilestone(int milestone) const;
  void SetTowerLevel(int tower_level) const { TowerLevelText->SetText(std::to_string(tower_level)); }
  void SetSupport(int support) const { SupportCounter->SetText(std::to_string(support)); }
  void SetVertical(bool vertical);
  void ToggleVertical();
  void Fall() const { ShowMark(true); }
  void Safe() const { ShowMark(false); }

  void MilestoneCompleted();
  void TwistSound() const;
  void FallSound() const;
  void ShowBoxTowerContestInfo() const;
  /// The tutorial on the tower's level, its spotlight on the bar and the level's shield; `force` shows it again once
  /// seen.
  Ref<FTUE::FTUEView> ShowTowerLevelFTUE(bool force);
  /// Shows that tutorial, or closes it when it is open.
  void ToggleTowerLevelFTUE();

  void SetProgressText(int current, int total) override;
  void AnimateProgressText(int current, int total, float time, Ease ease) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnBarUpdate() override;
  void CheckMilestoneReached();
  Ref<PopUp> ShowMilestonePopUp();
  void MilestoneRewardPopUpClosed();
  void ShowMark(bool crashed) const;

  Ref<Rewards::SimpleRewardView> SingleReward;
  Ref<Node> TwoRewards;
  Ref<Node> ThreeRewards;
  Ref<CvMultipleText> MilestoneCounter;
  Ref<CvMultipleText> HorizontalMilestoneCounter;
  Ref<CvMultipleText> SupportCounter;
  Ref<CvMultipleText> TowerLevelText;
  Ref<Node> TowerCrash;
  Ref<Node> TowerSafe;

  bool Vertical = false;
  /// The last milestone that `OnReached` was raised for, counted over all weeks.
  int announced_ = 0;

  PELLMAR_FIELDS(IsShowingVertical, SingleReward, TwoRewards, ThreeRewards, MilestoneCounter,
                 HorizontalMilestoneCounter, SupportCounter, TowerLevelText, TowerCrash, TowerSafe)
  PELLMAR_OPERATIONS(AnimateBar, SetTowerLevel, SetSupport, SetVertical, ToggleVertical, MilestoneCompleted, TwistSound,
                     FallSound, ShowBoxTowerContestInfo, ToggleTowerLevelFTUE)
};

}  // namespace Pellmar::BoxTower
