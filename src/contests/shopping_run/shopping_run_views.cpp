/*
 * Draws the race on the menu button, in the contestants' lanes, in the rewards preview and in the
 * bottom bar. The button and the lanes fetch scores and round state from the controller at each
 * refresh, while the bar's cells are filled from outside through InitializeContestViews.
 * Countdowns share one helper that writes the time left and returns when it next changes; the view
 * that called it sets its own alarm for that moment. A lane has to be initialized with its index
 * before it shows anything.
 */
#include "contests/shopping_run/shopping_run_views.h"

#include "contests/shopping_run/shopping_run_controller.h"
#include "contests/views/contest_timer.h"
#include "contests/views/player_profile_pop_up.h"
#include "core/extensions/scene_object_extensions.h"
#include "engine/tween/tween.h"
#include "gameplay/levels/level_packs_model.h"
#include "menus/overlay/main_menu_play_button.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::ShoppingRun {
namespace {

using Run = ShoppingRunController;

// Below this level the button stays hidden, even as a locked one.
constexpr int FirstShownLevel = 8;
constexpr float RollSeconds = 1;

}  // namespace

PELLMAR_REGISTER(ShoppingRunFloatingButton)
PELLMAR_REGISTER(ContestView)
PELLMAR_REGISTER(ShoppingRunRewardsView)
PELLMAR_REGISTER(BottomBarContestView)
PELLMAR_REGISTER(BottomBarView)

void ShowRoundState(Animator& animator, RoundState state) {
  // The trigger names are the enum's own names, so renaming a round state also means renaming the
  // animator's trigger.
  for (const RoundState each : {RoundState::Ongoing, RoundState::Won, RoundState::Finished})
    animator.ResetTrigger(EnumName(each));
  animator.SetTrigger(EnumName(state));
}

std::optional<DateTime> ShowLiveTimer(const Ref<TessivTmpUiText>& timer) {
  // An empty timer gives null as well, so a view without a timer text never sets an alarm.
  if (!timer || !Run::ContestLive()) return std::nullopt;
  const std::optional<TimeSpan> left = Contest::ShowTimeLeft(*timer, Run::CurrentContestID());
  return left ? std::optional(Contest::NextChangeOf(*left)) : std::nullopt;
}

void ShoppingRunFloatingButton::RefreshTimer() {
  tick_.Cancel();
  if (const auto next = ShowLiveTimer(TimerTextMesh)) tick_.Set(*next, [this] { RefreshTimer(); });
}

void BottomBarView::RefreshTimer() {
  tick_.Cancel();
  if (const auto next = ShowLiveTimer(TimerText)) tick_.Set(*next, [this] { RefreshTimer(); });
}

void ShoppingRunFloatingButton::OnCreate() {
  TabController::TabShowing.Subscribe(this, [this](TabType tab) {
    if (TabHelper::IsMainMenuTab(tab)) Refresh();
  });
  // Also while hidden, or a contest that starts on the menu would have no button until the next change of tab.
  Run& run = *Run::Instance();
  for (Event<>* change : {&run.OnRoundChanged, &run.OnContestPopUpClosed, &run.OnContestChanged})
    change->Subscribe(this, &Self::Refresh);
}

void ShoppingRunFloatingButton::Refresh() {
  // If the unlock level were 12, the button would be hidden up to level 7, show the unlock level
  // from 8 to 11, and from 12 on appear only during a live contest.
  if (Gameplay::LevelPacksModel::Instance()->GetCurrentLevelNumber() < FirstShownLevel) return Hide(true);
  if (Run::Unlocked() && !Run::ContestLive()) return Hide(true);
  Show(true);
  if (!Run::Unlocked()) {
    UnlockLevelTextMesh->SetTextByKey("LEVEL_X", Run::StartLevel());
    SetAnimatorFlag("Disabled", false);
    return;
  }
  for (const Ref<Text>& position : PositionTextMeshes) position->SetNumber(Run::Rank());
  RefreshTimer();
  SetState(Run::RoundState());
}

void ShoppingRunFloatingButton::OnButtonClick() {
  Base::OnButtonClick();
  // While locked, the button leads to the level popup, where the player can work towards the
  // unlock level. If the contest has ended since the last refresh, a tap opens nothing.
  if (!Run::Unlocked()) return Pellmar::UI::MainMenuPlayButton::TryShowLevelBeginPopUp();
  if (Run::ContestLive()) Run::Instance()->OpenContestPopUp();
}

void ContestView::OnEnable() {
  // On a first enabling before Initialize this returns early; Initialize then refreshes again.
  Refresh();
  Listen(ProfileButton->OnClicked, &Self::OnProfileButtonClicked);
}

bool ContestView::Initialize(const PlayerData& player_data, int contestant_index) {
  ContestantIndex = contestant_index;
  if (PlayerDataView) PlayerDataView->Initialize(player_data);
  SetSetlf(Player::PlayerDataHelper::IsSelf(player_data.PlayerTag));
  Initialized = true;
  Refresh();
  return self_;
}

void ContestView::SetSetlf(bool self) {
  self_ = self;
  // Only the player's own lane opens a profile, and only that lane follows changes to it.
  ProfileButton->SetButtonEnabled(self, false);
  if (self) Listen(Player::PlayerDataSystemController::Instance()->OnSelfUpdate, &Self::OnSelfUpdate);
}

void ContestView::OnSelfUpdate() {
  if (PlayerDataView) PlayerDataView->ShowSelf();
}

void ContestView::OnProfileButtonClicked() const {
  if (self_) Player::PlayerProfilePopUp::Open();
}

void ContestView::Refresh() {
  const std::vector<Contest::ContestantScore> scores = Run::UnsortedScores();
  // The list is fetched anew each time and may have become shorter than this lane's index.
  if (!Initialized || ContestantIndex >= std::ssize(scores)) return;
  const auto& [tag, score] = scores[ContestantIndex];
  if (!ScoreTextMeshes.empty()) ShowScore(score);
  // Compared by tag, because the index is valid only in the unsorted order.
  const bool leads = Run::SortedScores().front().Tag == tag;
  TrophyToggle->SetActive(leads);
  if (Run::RoundState() == RoundState::Ongoing) return SetState(RoundState::Ongoing);
  // Once the round is decided the leader's lane shows Won and the others Finished, whether or not
  // the leader is the player.
  SetState(leads ? RoundState::Won : RoundState::Finished);
}

void ContestView::ShowScore(float score) const {
  // At least 1, as the bar's fill is divided by it.
  const auto levels = static_cast<float>(std::max(1, Run::NumberOfLevelsInRound()));
  // In a round of 5, a score of 6 shows as 5/5 with a full bar, and 3.5 shows as 3/5 with the bar
  // at 0.7.
  const float shown = std::clamp(score, 0.0F, levels);
  for (const Ref<Text>& text : ScoreTextMeshes)
    text->SetText(fmt::format("{0}/{1}", static_cast<int>(shown), Run::NumberOfLevelsInRound()));
  // A roll still running from an earlier refresh would fight the new one over the slider. The new
  // roll starts from zero each time.
  Tweens::Kill(Progress);
  Progress->SetValue(0);
  Tweens::Value(Progress, 0.0F, shown / levels, RollSeconds, [lane = Progress](float value) {
    lane->SetValue(value);
  }).Eased(Ease::InOutQuart);
}

void ShoppingRunRewardsView::OnEnable() {
  Listen(TabController::TabShowing, [this] {
    if (!PopUpsManager::IsOpen(PopUpType::ShoppingRunMain)) Hide(true);
  });
}

void ShoppingRunRewardsView::Initialize(const std::vector<Reward>& rewards) const {
  // The view is filled again at each preview, so the former entries have to go first.
  SceneObjectExtensions::ClearChildrenImmediate(*ContestRewardViewParent);
  for (const Reward& reward : rewards) ContestRewardView.Instantiate(ContestRewardViewParent)->Initialize(reward);
}

void ShoppingRunRewardsView::Show() {
  SetShown(true);
  // Starts the countdown to hiding rather than hiding now.
  Hide(false);
}

void ShoppingRunRewardsView::Hide(bool instant) {
  // Drops the earlier countdown. With a hide time of 5, a preview reopened at 3 stays until 8
  // instead of vanishing at 5.
  HideCoroutine.Stop();
  if (instant) return SetShown(false);
  HideCoroutine = After(static_cast<float>(InfoDropDownHideTime), [this] { SetShown(false); });
}

void ShoppingRunRewardsView::SetShown(bool shown) const {
  // Hides by transparency and blocked input while the node stays active, so the tab listener and
  // the countdown are not cut off by hiding.
  CanvasGroup->Alpha = shown ? 1 : 0;
  CanvasGroup->Interactable = CanvasGroup->TakesInput = shown;
}

bool BottomBarContestView::Initialize(const PlayerData& player_data) const {
  const bool self = Player::PlayerDataHelper::IsSelf(player_data.PlayerTag);
  for (const Ref<Text>& name : DisplayNameTextMeshes) name->SetText(player_data.PlayerDisplayName);
  // Both groups are set either way, since a cell may hold another contestant after the ranking
  // changes.
  for (const Ref<Node>& object : PlayerObjects) object->SetActive(self);
  for (const Ref<Node>& object : NonPlayerObjects) object->SetActive(!self);
  return self;
}

void BottomBarView::InitializeContestViews() {
  // Sorted, unlike the lanes, so a cell stands for a place. Cells keep their contestants until
  // this is called again; RefreshTimer updates only the time.
  FillContestants(
      BottomBarContestViews, Run::SortedScores(),
      [](BottomBarContestView& cell, const PlayerData& profile, int /*index*/) { cell.Initialize(profile); });
  RefreshTimer();
}

}  // namespace Pellmar::ShoppingRun
