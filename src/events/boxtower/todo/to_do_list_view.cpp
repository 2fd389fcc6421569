/*
 * Shows the to-do cards, their drop-down summary and the reward for a finished list. Initialize
 * binds cards to today's records by position, and Refresh then shows or hides cards and updates
 * the summary. Controller and card events drive the rest: a finished task starts the completion
 * routine, and a card's claimed reward leads to TryClaimToDoListReward. Until Initialize has set
 * Model, OnEnable only subscribes and starts the idle shake.
 */
#include "events/boxtower/todo/to_do_list_view.h"

#include "audio/audio_manager.h"
#include "economy/rewards/tier_reward_controller.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/boxtower/todo/to_do_list_controller.h"
#include "events/boxtower/todo/to_do_list_screens.h"
#include "events/boxtower/todo/to_do_view.h"
#include "gameplay/levels/level_packs_model.h"
#include "services/ads/ad_controller.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::BoxTower {
namespace {

namespace Tiers = Rewards::TierRewardController;

constexpr float CompletionSeconds = 1;
constexpr float SecondsPerCompletedCard = 0.5F;

}  // namespace

PELLMAR_REGISTER(ToDoInfoDropDownView)
PELLMAR_REGISTER(ToDoInfoDropDownButton)
PELLMAR_REGISTER(ToDoListView)

void ToDoInfoDropDownView::OnCreate() {
  PopUpsManager::OnPopupShow.Subscribe(this, [this] { Hide(false); });
  TabController::TabShowing.Subscribe(this, [this](TabType tab) {
    if (tab != TabType::BoxTower) Hide(false);
  });
}

// Works as a toggle on the animator's Showing flag: a call while it is open closes it instead.
void ToDoInfoDropDownView::Show() {
  if (!ToDoListController::InPlay()) return;
  if (Animator->GetBool("Showing")) return Hide(true);
  Animator->SetBool("Showing", true);
  AudioManager::PlaySFX(AudioConsts::UI_CHESTS_DROP_DOWN_OPEN);
  pending_hide_ = StartRoutine(Routines::After(RealSeconds(InfoDropDownHideTime), [this] { Hide(true); }));
}

void ToDoInfoDropDownView::Hide(bool play_sfx) {
  // Without this, the timer of an earlier showing would close a later one too soon.
  pending_hide_.Stop();
  Animator->SetBool("Showing", false);
  if (play_sfx) AudioManager::PlaySFX(AudioConsts::UI_CHESTS_DROP_DOWN_CLOSE);
}

void ToDoInfoDropDownView::Refresh() const {
  const std::vector<ToDoSaveData*> tasks = ToDoListModel::TodaysTasks();
  // The size check has to come first, since there may be more ticks than tasks. With three tasks,
  // one of them claimed, one tick shows and the text below reads 1/3.
  for (std::size_t i = 0; i < Checklist.size(); ++i)
    Checklist[i]->SetActive(i < tasks.size() && tasks[i]->RewardClaimed);
  for (std::size_t i = 0; i < ChecklistSlots.size(); ++i) ChecklistSlots[i]->SetActive(i < tasks.size());
  const auto claimed = std::ranges::count_if(tasks, &ToDoSaveData::RewardClaimed);
  for (const Ref<Text>& text : ProgressTextMeshes) text->SetText(fmt::format("{}/{}", claimed, tasks.size()));

  const std::vector<Reward> rewards = ToDoListModel::GetTierAReward();
  // Icon and text keep their last content when the tiers have no reward.
  if (rewards.empty()) return;
  RewardIcon->Sprite = Tiers::GetIcon(rewards.front().RewardType, true);
  RewardText->SetText(Tiers::GetRewardQuantityString(rewards.front()));
}

void ToDoInfoDropDownButton::OnEnable() {
  Base::OnEnable();
  Button()->Interactable = !ToDoListController::ActiveTasks().empty();
}

void ToDoInfoDropDownButton::OnDisable() {
  Base::OnDisable();
  Button()->Interactable = false;
}

void ToDoListView::OnEnable() {
  ToDoListController& controller = *ToDoListController::Instance();
  Listen(ToDoView::OnToDoRewardClaimed, &ToDoListView::TryClaimToDoListReward);
  Listen(ToDoView::OnRefresh, &ToDoListView::RefreshAlpha);
  Listen(ToDoView::OnToDoBoxClicked, &ToDoListView::InfoButtonClicked);
  Listen(controller.OnTaskComplete, &ToDoListView::AnimateCompleted);
  Listen(controller.OnTaskReplaced, &ToDoListView::Refresh);
  Listen(controller.OnTasksReplaced, [this] {
    Initialize(Model, true);
    Refresh();
  });
  Listen(Ads::AdController::Instance()->OnRewardedAdLoaded, &ToDoListView::Refresh);
  StartRoutine(IdleShake());
  if (!Model) return;

  // The list may have been drawn anew, or finished just before a restart, while this view heard nothing.
  const std::vector<ToDoSaveData*> tasks = ToDoListModel::TodaysTasks();
  // Cards are compared with records by address, so only those whose record changed are bound
  // again.
  for (std::size_t i = 0; i < std::min(tasks.size(), TaskViews.size()); ++i) {
    if (TaskViews[i]->TaskData() != tasks[i]) TaskViews[i]->Initialize(*tasks[i], Model, true);
  }
  RefreshAlpha();
  Refresh();
  TryClaimToDoListReward();
}

void ToDoListView::Initialize(Ref<ToDoListModel> model, bool force) {
  Model = model;
  // Inside the class the plain name means the member, so the type has to be qualified.
  ToDoInfoDropDownView = Scenes::Find<BoxTower::ToDoInfoDropDownView>(Search::All);
  const std::vector<ToDoSaveData*> tasks = ToDoListModel::TodaysTasks();
  for (std::size_t i = 0; i < std::min(tasks.size(), TaskViews.size()); ++i)
    TaskViews[i]->Initialize(*tasks[i], model, force);
}

void ToDoListView::Refresh() const {
  const bool endless = Gameplay::LevelPacksModel::Instance()->IsCurrentInfinite();
  // Comes before the Model check, so the box gets its height even when no list is bound.
  Box().SetAnchoredPosition({Box().AnchoredPosition().x, endless ? InfiniteHeight : NormalHeight});
  if (!Model) return;
  const auto task_count = ToDoListModel::TodaysTasks().size();
  for (std::size_t i = 0; i < TaskViews.size(); ++i) {
    TaskViews[i]->SetActive(i < task_count);
    TaskViews[i]->Refresh();
  }
  if (ToDoInfoDropDownView) ToDoInfoDropDownView->Refresh();
}

void ToDoListView::RefreshAlpha() const {
  // Alpha hides the list while the object stays active and keeps hearing events.
  Get<CanvasGroup>()->Alpha = BoxTowerController::Unlocked() ? 1 : 0;
}

void ToDoListView::AnimateCompleted() {
  completion_.Stop();
  completion_ = StartRoutine(PlayCompletions());
}

// Lasts 1 s plus 0.5 s for each card that plays: 2 s for two cards.
Routine ToDoListView::PlayCompletions() {
  int scheduled = 0;
  for (int i = 0; i < std::ssize(TaskViews); ++i) scheduled += TaskViews[i]->TryAnimateComplete(i);
  co_await Seconds(CompletionSeconds + SecondsPerCompletedCard * static_cast<float>(scheduled));
}

Routine ToDoListView::IdleShake() {
  // Without cards there is nothing to index, so the routine ends. With three, the draw is 0 or 1.
  while (!TaskViews.empty()) {
    co_await Seconds(DelayBeforeNextAnim);
    // The last card is left alone.
    TaskViews[Random::Range(0, static_cast<int>(TaskViews.size()) - 1)]->Shake();
  }
}

// The day is marked as rewarded before anything is paid, so a repeated call returns at the first
// line. The reward is granted here at once; the popup just presents it, perhaps later, which is
// why the lambda holds its own copy.
void ToDoListView::TryClaimToDoListReward() {
  if (!ToDoListModel::TryMarkListRewarded()) return;
  const std::vector<Reward> rewards = ToDoListModel::GetTierAReward();
  if (rewards.empty()) return Log::Error("The reward tiers hold nothing for the to-do list");
  Tiers::EvaluateRewards(rewards, "TodoList - Complete");
  PopUpsManager::ShowInTurn(*this, [rewards]() -> Ref<PopUp> {
    const auto popup = PopUpsManager::ShowPopUp<ToDoListCompletePopUp>();
    if (popup) popup->Initialize(rewards);
    return popup;
  });
}

void ToDoListView::InfoButtonClicked() const {
  if (!ToDoInfoDropDownView) return;
  ToDoInfoDropDownView->Refresh();
  ToDoInfoDropDownView->Show();
}

}  // namespace Pellmar::BoxTower
