#pragma once

#include "core/scene_singleton.h"
#include "events/boxtower/todo/to_do_list_model.h"
#include "types/currency.h"
#include "types/power_up_type.h"

namespace Pellmar::Gameplay {
class Item;
}  // namespace Pellmar::Gameplay

namespace Pellmar::BoxTower {

class ToDoListView;

/// Advances the daily tasks from the game's events, and pays a bonus box for each that is finished. Matches, power-ups
/// and boosters count only when their level is won. A new day's tasks are drawn at the next launch.
class ToDoListController : public SceneSingleton<ToDoListController> {
  PELLMAR_CLASS(ToDoListController, SceneSingleton<ToDoListController>)

 public:
  /// After the task's box was granted.
  Event<> OnTaskComplete;
  Event<> OnTasksReplaced;
  Event<> OnTaskReplaced;

  void Initialize();
  /// Empty before `Initialize`.
  Ref<ToDoListModel> Model() const { return model_.get(); }
  static bool Unlocked();
  /// Both the tower and the list are unlocked.
  static bool InPlay();

  static StableList<ToDoSaveData>& Tasks() { return ToDoListModel::SaveData().Tasks; }
  static std::vector<ToDoSaveData*> ActiveTasks() { return ToDoListModel::ActiveTasks(); }
  static std::vector<ToDoSaveData*> TodaysTasks() { return ToDoListModel::TodaysTasks(); }
  /// A finished task has yet to be shown.
  static bool NeedsUpdate();

  /// With `schedule` it waits for the level to be won.
  void UpdateTaskProgress(ToDoType target_type, int progress, bool schedule = false, const std::string& actor = {});
  void SetTaskProgress(const std::string& task_id, int progress) const;
  /// The new task; null when nothing was swapped.
  ToDoSaveData* TryReplaceTask(const std::string& task_to_replace) const;
  void ReplaceAllTasks() const;
  static void ClearToDoList() { ToDoListModel::ClearToDoList(); }

 private:
  struct DeferredProgress {
    std::string TaskID;
    int Progress = 0;
  };

  void OnEnable() override;
  void OnLevelComplete();
  void OnItemsMatched(const std::vector<Ref<Gameplay::Item>>& items);
  void OnPowerUpUsed(PowerUpType type);
  void OnCurrencyChanged(Currency currency, int change);

  /// May be left out.
  Ref<ToDoListView> View;

  std::unique_ptr<ToDoListModel> model_;
  std::vector<DeferredProgress> UpdateListScheduler;

  PELLMAR_FIELDS(View)
};

}  // namespace Pellmar::BoxTower
