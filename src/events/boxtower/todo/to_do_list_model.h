#pragma once

#include "engine/sprite/sprite.h"
#include "events/boxtower/todo/box_tower_to_do_config.h"
#include "save/records/box_tower_save_data.h"
#include "types/reward.h"

namespace Pellmar::Gameplay {
class ItemsData;
}  // namespace Pellmar::Gameplay

namespace Pellmar::BoxTower {

/// Draws, prunes and swaps the daily tasks, which live in the save. A stored task is not drawn again, so the pool is
/// gone through before one repeats. Keep a task's id, not its pointer: any draw may delete records.
class ToDoListModel : public Object {
  PELLMAR_CLASS(ToDoListModel, Object)

 public:
  using Pool = std::vector<const ToDoTask*>;

  /// After each change of the stored tasks: drawn, advanced, finished, seen, swapped or deleted.
  static inline Event<> OnTasksChanged;

  /// Fills up today's list.
  explicit ToDoListModel(Ref<Gameplay::ItemsData> items_data);

  const Gameplay::ItemsData& ItemsData() const;
  static const BoxTowerToDoConfig& Config();
  static BoxTowerSaveData& SaveData();
  static std::vector<ToDoSaveData*> TodaysTasks() { return SaveData().TodaysTasks(); }
  static std::vector<ToDoSaveData*> ActiveTasks() { return SaveData().ActiveTasks(); }
  /// Null when today has no such task.
  static ToDoSaveData* TodaysTask(const std::string& task_id);
  /// The one that events of this type advance, or null. Only power-ups and boosters look at `actor`.
  static ToDoSaveData* GetActiveTask(ToDoType type, const std::string& actor = {});

  Pool AvailableTasks() const;
  bool CanUseTask(const ToDoTask& task) const;
  static bool ActiveContainsLevelTask();
  bool CanCreateTasks() const;

  void UpdateTasks() const;
  /// Deletes the tasks of earlier days, oldest first: all of them, or until today's list can be filled.
  void UpdateAvailableTask(bool force) const;
  /// Deletes every other task of the earlier days, short of the last `except` stored. It asks for no write.
  static void ClearAllSavedToDoTasks(int except);
  /// The new task, in the old one's place; null when nothing was swapped. Do not pass a record's own string.
  ToDoSaveData* TryReplaceTask(const std::string& old_task_id) const;
  void ReplaceAllTasks() const;
  static void ClearToDoList();

  /// Adds to the progress.
  static void SetTaskProgress(const std::string& task_id, int progress);
  static void SetRewardClaimed(const std::string& task_id, bool reward_claimed);
  static void SetAnimationSeen(const std::string& task_id, bool seen_animation);
  static int GetTaskProgress(const std::string& task_id) { return SaveData().GetProgress(task_id); }

  /// Of today's task; empty when it has none.
  static Asset<Sprite> GetSprite(const std::string& task_id);

  static int RewardSeed();
  /// The reward for the whole list, the same all day; empty when the tiers have none.
  static std::vector<Reward> GetTierAReward();
  /// True once a day, when every task has been seen to finish; the caller then owes the reward.
  static bool TryMarkListRewarded();

 private:
  /// Null when no usable task turns up.
  const ToDoTask* DrawUsable(const std::function<Pool()>& pool, int except) const;
  std::string DrawActor(ToDoType type) const;

  Ref<Gameplay::ItemsData> items_data_;
};

}  // namespace Pellmar::BoxTower
