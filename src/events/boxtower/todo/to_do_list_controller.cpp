/*
 * Turns game events into progress on today's tasks. A handler names a task type, the model finds
 * the unfinished task of that type, and the amount is either added at once or queued in
 * UpdateListScheduler. The queue is applied when a level completes and emptied when one fails or
 * begins to load. Both routes end in SetTaskProgress, which grants the bonus box and fires
 * OnTaskComplete. Initialize has to run first, since UpdateTaskProgress drops everything while
 * there is no model.
 */
#include "events/boxtower/todo/to_do_list_controller.h"

#include "characters/chapters/chapter_controller.h"
#include "config/config_controller.h"
#include "core/extensions/list_extensions.h"
#include "economy/coins/economy_system_controller.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/boxtower/tab/box_tower_milestone_progress_view.h"
#include "events/boxtower/todo/to_do_list_view.h"
#include "events/boxtower/world/box_tower_supports.h"
#include "gameplay/items/items_data.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "gameplay/tray/collection_tray_controller.h"
#include "offers/prizes/daily_prize_controller.h"
#include "save/player_save.h"
#include "services/analytics/analytics_manager.h"
#include "tutorial/ftue_controller.h"

namespace Pellmar::BoxTower {
namespace {

using Gameplay::LevelController;

/// For a player whose first support has not brought the tutorial by then.
constexpr int UnlockLevel = 23;

// A difficulty without a case of its own counts as an easy level.
ToDoType TaskOf(LevelDifficulty difficulty) {
  switch (difficulty) {
    case LevelDifficulty::Medium:
      return ToDoType::MediumLevel;
    case LevelDifficulty::Hard:
      return ToDoType::HardLevel;
    case LevelDifficulty::VeryHard:
      return ToDoType::VeryHardLevel;
    default:
      return ToDoType::EasyLevel;
  }
}

}  // namespace

PELLMAR_REGISTER(ToDoListController)

void ToDoListController::OnEnable() {
  Listen(LevelController::OnLevelComplete, &ToDoListController::OnLevelComplete);
  // Clearing on load as well as on failure keeps the matches of a level that was left midway out
  // of the next one's total.
  Listen(LevelController::OnLevelBeginLoad, [this] { UpdateListScheduler.clear(); });
  Listen(LevelController::OnLevelFail, [this] { UpdateListScheduler.clear(); });
  Listen(Gameplay::CollectionTrayController::OnItemsMatched, &ToDoListController::OnItemsMatched);
  Listen(Gameplay::PowerUpsController::OnPowerUpUsed, &ToDoListController::OnPowerUpUsed);
  Listen(Economy::EconomySystemController::OnCurrencyChanged, &ToDoListController::OnCurrencyChanged);
  Listen(Offers::DailyPrizeController::OnPrizeClaimed, [this] { UpdateTaskProgress(ToDoType::DailyPrize, 1); });
  Listen(ChapterController::Instance()->OnCompleted, [this] { UpdateTaskProgress(ToDoType::Chapter, 1); });
  Listen(BoxTowerMilestoneProgressView::OnReached, [this] { UpdateTaskProgress(ToDoType::Milestone, 1); });
  Listen(BoxTowerSupportView::OnRetract, [this] { UpdateTaskProgress(ToDoType::Support, 1); });
}

void ToDoListController::Initialize() {
  // The model's constructor draws today's tasks, so the view must come second to find them.
  model_ = std::make_unique<ToDoListModel>(Config<Gameplay::ItemsData>());
  if (View) View->Initialize(Model(), true);
}

bool ToDoListController::Unlocked() {
  return FTUE::FTUEController::FTUESeen(FTUEType::DailyBox) ||
         Gameplay::LevelPacksModel::Instance()->GetCurrentLevelNumber() >= UnlockLevel;
}

bool ToDoListController::InPlay() {
  return BoxTowerController::Unlocked() && Unlocked();
}

bool ToDoListController::NeedsUpdate() {
  return std::ranges::any_of(TodaysTasks(), [](const ToDoSaveData* task) {
    return task->IsCompleted() && task->RewardClaimed && !task->SeenAnimation;
  });
}

void ToDoListController::UpdateTaskProgress(ToDoType target_type, int progress, bool schedule,
                                            const std::string& actor) {
  if (!model_ || !InPlay()) return;
  const ToDoSaveData* task = ToDoListModel::GetActiveTask(target_type, actor);
  if (task == nullptr) return;
  if (schedule) return UpdateListScheduler.push_back({task->ID, progress});
  SetTaskProgress(task->ID, progress);
  if (View) View->Refresh();
}

void ToDoListController::SetTaskProgress(const std::string& task_id, int progress) const {
  if (!InPlay()) return;
  ToDoListModel::SetTaskProgress(task_id, progress);
  const ToDoSaveData* task = ToDoListModel::TodaysTask(task_id);
  // RewardClaimed keeps the box to one per task. Queued progress is not in the save yet, so a task
  // can collect more than it needs: of three entries of 3 against a target of 6, the second pays
  // and the third stops here.
  if (task == nullptr || !task->IsCompleted() || task->RewardClaimed) return;
  BoxTowerController::Instance()->AddBonusBox(1);
  ToDoListModel::SetRewardClaimed(task_id, true);
  Analytics::AnalyticsManager::LogTowerTaskCompleted(BoxTowerController::Height());
  OnTaskComplete();
}

ToDoSaveData* ToDoListController::TryReplaceTask(const std::string& task_to_replace) const {
  ToDoSaveData* task = Model()->TryReplaceTask(task_to_replace);
  if (task != nullptr) OnTaskReplaced();
  return task;
}

void ToDoListController::ReplaceAllTasks() const {
  if (!model_) return;
  model_->ReplaceAllTasks();
  // The model asks for a write only when it prunes or creates a task; this call also saves the
  // deletion when none could be drawn.
  PlayerSave::Instance()->SaveToCloud();
  OnTasksReplaced();
}

void ToDoListController::OnLevelComplete() {
  UpdateTaskProgress(TaskOf(LevelController::Instance()->CurrentLevelDifficulty()), 1);
  // The exchange empties the queue before the loop, so anything queued by a completion handler
  // goes into the fresh list and cannot disturb the iteration.
  for (const auto& [task_id, progress] : std::exchange(UpdateListScheduler, {})) SetTaskProgress(task_id, progress);
}

// One match can advance three tasks: three equal items add 3 to Item, ItemGroup and AnyItem alike.
// The first item stands for the whole match, so the items must be of one kind. Actor is compared
// here because GetActiveTask ignores it for these types.
void ToDoListController::OnItemsMatched(const Gameplay::ItemList& items) {
  if (items.empty()) return;
  const Gameplay::Item& item = *items.front();
  const int count = static_cast<int>(items.size());
  const ToDoSaveData* by_id = ToDoListModel::GetActiveTask(ToDoType::Item);
  if (by_id != nullptr && by_id->Actor == item.ID) UpdateTaskProgress(ToDoType::Item, count, true);
  const ToDoSaveData* by_group = ToDoListModel::GetActiveTask(ToDoType::ItemGroup);
  if (by_group != nullptr && ListExtensions::Contains(item.ItemGroups, ParseEnum<ItemGroup>(by_group->Actor)))
    UpdateTaskProgress(ToDoType::ItemGroup, count, true);
  UpdateTaskProgress(ToDoType::AnyItem, count, true);
}

// Rests on the order of PowerUpType: Undo through Shuffle count as power-ups, anything outside as
// a booster. The name goes along so that only a task for this very type advances.
void ToDoListController::OnPowerUpUsed(PowerUpType type) {
  const bool in_level = type >= PowerUpType::Undo && type <= PowerUpType::Shuffle;
  UpdateTaskProgress(in_level ? ToDoType::PowerUp : ToDoType::Booster, 1, true, EnumName(type));
}

// Spending is ignored, so gaining 50 and then losing 30 still adds 50.
void ToDoListController::OnCurrencyChanged(Currency currency, int change) {
  if (currency == Currency::Coins && change > 0) UpdateTaskProgress(ToDoType::Coins, change);
}

}  // namespace Pellmar::BoxTower
