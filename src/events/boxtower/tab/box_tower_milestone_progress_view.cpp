/*
 * Fills the milestone bar from the state of the tower's rules and carries a reached milestone
 * through to its claimed rewards. Initialize sets the counters and marks, AnimateBar starts the
 * fill, and Refresh does both. As the bar updates, the view tells the Animator whether the
 * milestone is reached; MilestoneCompleted waits for the bar to rest and then shows the popup in
 * its turn. Closing that popup counts the milestone as claimed and refreshes the bar for the next
 * one.
 */
#include "events/boxtower/tab/box_tower_milestone_progress_view.h"

#include "audio/audio_manager.h"
#include "core/coroutine_manager.h"
#include "core/extensions/int_extensions.h"
#include "core/extensions/string_extensions.h"
#include "engine/tween/tween.h"
#include "events/boxtower/popups/box_tower_pop_ups.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "tutorial/ftue_controller.h"
#include "tutorial/ftue_view.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::BoxTower {
namespace {

using Rules = BoxTowerController;

/// In percent: a tower above its milestone fills the whole bar.
constexpr int Overflowing = 110;

}  // namespace

PELLMAR_REGISTER(BoxTowerMilestoneProgressView)

void BoxTowerMilestoneProgressView::OnEnable() {
  Get<Canvas>()->OverrideSorting = true;
  Listen(Rules::Instance()->OnSupportCrafted, [this] { SetSupport(Rules::TotalSecuredBoxes()); });
}

void BoxTowerMilestoneProgressView::OnDisable() {
  if (const Ref<Canvas> canvas = Get<Canvas>()) canvas->OverrideSorting = false;
}

void BoxTowerMilestoneProgressView::Initialize() {
  SetVertical(false);
  SetMilestone(Rules::CurrentMilestone());
  SetSupport(Rules::TotalSecuredBoxes());
  SetTowerLevel(Rules::TowerLevel());
  // The count starts where the rebuilt tower stands.
  SetProgressText(Rules::Instance()->ShownHeight(), 0);
  // With JustFallen set, 3 fallen boxes show the crash mark, none fallen with 12 secured show the
  // safe one, and none of either show no mark.
  if (!Rules::Instance()->JustFallen) return;
  if (Rules::Instance()->LevelFallenBoxes() > 0) {
    Fall();
  } else if (Rules::TotalSecuredBoxes() > 0) {
    Safe();
  }
}

void BoxTowerMilestoneProgressView::Refresh() {
  Initialize();
  AnimateBar();
}

void BoxTowerMilestoneProgressView::AnimateBar() {
  const int progress = Rules::CurrentMilestoneProgress();
  const int total = Rules::TotalMilestoneProgress();
  const IntPair scaled = IntExtensions::GetScaledProgress(progress, total, MIN_NORMALIZED_BAR, MAX_NORMALIZED_BAR);
  // Progress equal to the total keeps its scaled place; only above it, as with 51 of 50, does
  // Overflowing take over.
  SetProgressBarFill(progress > total ? Overflowing : scaled.x, scaled.y, false, DefaultTime);
}

void BoxTowerMilestoneProgressView::ContestEnd() {
  SetProgressBarFill(0, 0, true, DefaultTime);
  AnimateBar();
}

void BoxTowerMilestoneProgressView::SetShow(bool show) const {
  Get<Animator>()->SetBool("Show", show && Rules::Unlocked());
}

// The number only labels the counters; the rewards come from the rules. Three or more share one
// node, and an empty list hides all three layouts.
void BoxTowerMilestoneProgressView::SetMilestone(int milestone) const {
  MilestoneCounter->SetText(std::to_string(milestone));
  HorizontalMilestoneCounter->SetText(std::to_string(milestone));
  const std::vector<Reward> rewards = Rules::GetMilestonRewards();
  SingleReward->SetActive(rewards.size() == 1);
  if (rewards.size() == 1) SingleReward->Initialize(rewards.front());
  TwoRewards->SetActive(rewards.size() == 2);
  ThreeRewards->SetActive(rewards.size() >= 3);
}

void BoxTowerMilestoneProgressView::SetVertical(bool vertical) {
  Vertical = vertical;
  Get<Animator>()->SetBool("Vertical", vertical);
}

// Unlike SetVertical, this raises OnVerticalToggled, by which the tab hides or brings back the
// floating buttons.
void BoxTowerMilestoneProgressView::ToggleVertical() {
  SetVertical(!Vertical);
  OnVerticalToggled(Vertical);
}

void BoxTowerMilestoneProgressView::ShowMark(bool crashed) const {
  TowerCrash->SetActive(crashed);
  TowerSafe->SetActive(!crashed);
  Get<Animator>()->SetTrigger("Tower_Crash");
}

void BoxTowerMilestoneProgressView::SetProgressText(int current, int /*total*/) {
  for (const Ref<Text>& text : ProgressionTexts) {
    Tweens::Kill(text);
    text->SetNumber(current);
  }
}

// Ignores the numbers passed in and counts from the height the text now shows to the tower's: a
// text at 12 with a tower of 20 runs from 12 to 20. Killing the old count first keeps two from
// writing to one text.
void BoxTowerMilestoneProgressView::AnimateProgressText(int /*current*/, int /*total*/, float time, Ease /*ease*/) {
  for (const Ref<Text>& text : ProgressionTexts) {
    Tweens::Kill(text);
    Tweens::Number(text, StringExtensions::ToInt(text->Value), Rules::Height(), time,
                   [text](int height) { text->SetNumber(height); });
  }
}

void BoxTowerMilestoneProgressView::OnBarUpdate() {
  Base::OnBarUpdate();
  CheckMilestoneReached();
}

void BoxTowerMilestoneProgressView::CheckMilestoneReached() {
  const bool reached = Rules::MilestoneReached();
  Get<Animator>()->SetBool("MilestoneReached", reached);
  // With tower level 7, weekly level 2 and 2 rewards claimed this gives 7 - 2 + 2 + 1 = 8. The
  // first update that finds it reached stores 8 and raises OnReached; later ones find 8 and stay
  // silent until the number changes. While nothing is reached, announced_ is left alone.
  const int milestone = Rules::TowerLevel() - Rules::WeeklyTowerLevel() + Rules::MilestoneRewardsClaimed() + 1;
  if (reached && std::exchange(announced_, milestone) != milestone) OnReached();
}

void BoxTowerMilestoneProgressView::MilestoneCompleted() {
  DelayedCallsManager::WaitUntil([this] { return IsBarDoneAnimating(); },
                                 [this] { PopUpsManager::ShowInTurn(*this, [this] { return ShowMilestonePopUp(); }); },
                                 this);
}

Ref<PopUp> BoxTowerMilestoneProgressView::ShowMilestonePopUp() {
  // The week may have ended while the bar celebrated, or the popup waited for its turn.
  if (!Rules::MilestoneReached()) {
    Get<Animator>()->Play("Box_ProgressBar_Hidden");
    return nullptr;
  }
  // A second popup would claim a second milestone on closing.
  if (PopUpsManager::IsOpen<BoxTowerMilestonePopUp>()) return nullptr;
  AudioManager::PlaySFX(AudioConsts::UI_MILESTONES_ACHIEVED);
  const auto popup = PopUpsManager::ShowPopUp<BoxTowerMilestonePopUp>();
  if (!popup) {
    // With no popup there is no closing to wait for, so the claim is made at once and the bar
    // still moves on. The rewards to show are taken only past this point.
    MilestoneRewardPopUpClosed();
    return nullptr;
  }
  popup->Initialize(Rules::Instance()->TakeRewardsToShow());
  popup->OnClosed.Once(this, [this] { MilestoneRewardPopUpClosed(); });
  return popup;
}

void BoxTowerMilestoneProgressView::MilestoneRewardPopUpClosed() {
  // The claim comes before Refresh, which reads the rules again for the next milestone.
  Rules::SetMilestoneReward(Rules::MilestoneRewardsClaimed() + 1);
  Animator& animator = *Get<Animator>();
  animator.SetBool("MilestoneReached", false);
  animator.Play("Box_ProgressBar_Hidden");
  SetShow(true);
  Refresh();
  DelayedCallsManager::WaitUntil([this] { return IsBarDoneAnimating(); },
                                 [this] { Get<Animator>()->SetTrigger("NewMilestone"); }, this);
}

void BoxTowerMilestoneProgressView::TwistSound() const {
  AudioManager::PlaySFX(AudioConsts::UI_BOX_TOWERS_MILESTONE_BAR_TWISTING);
}

void BoxTowerMilestoneProgressView::FallSound() const {
  AudioManager::PlaySFX(AudioConsts::UI_BOX_TOWERS_MILESTONE_BOX_FALLING);
}

void BoxTowerMilestoneProgressView::ShowBoxTowerContestInfo() const {
  PopUpsManager::ShowPopUp(PopUpType::BoxTowerWeeklyContestInfo);
}

Ref<FTUE::FTUEView> BoxTowerMilestoneProgressView::ShowTowerLevelFTUE(bool force) {
  const Ref<FTUE::FTUEView> view =
      FTUE::FTUEController::Instance()->ShowFTUE(FTUEType::TowerLevel, FTUECanvasType::Overlay, force);
  // Without a view the bar keeps the way it was turned.
  if (!view) return view;
  // The lesson is about the whole bar, which the spotlight frames lying down.
  if (Vertical) ToggleVertical();
  view->SetTarget(TowerLevelText->GetNode().Parent());
  return view;
}

void BoxTowerMilestoneProgressView::ToggleTowerLevelFTUE() {
  if (const auto open = FTUE::FTUEController::Instance()->IsFTUEOpen(FTUEType::TowerLevel)) return open->Close();
  ShowTowerLevelFTUE(true);
}

}  // namespace Pellmar::BoxTower
