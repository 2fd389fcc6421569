#pragma once

#include "engine/time/date_time.h"
#include "save/records/record.h"
#include "types/to_do_type.h"

namespace Pellmar::Save {

/// A local date and time, stored in ISO 8601 with the zone's offset.
struct LocalStamp {
  DateTime Value;
};

/// One task of the to-do list.
struct ToDoSaveData {
  /// That of the pool task it was drawn from.
  std::string ID;
  /// An item id, or the name of an item group, a power-up or the task's type.
  std::string Actor;
  /// May grow past `Target`.
  int Progress = 0;
  int Target = 0;
  bool RewardClaimed = false;
  bool SeenAnimation = false;
  Pellmar::ToDoType ToDoType{};
  Pellmar::ToDoAction ToDoAction{};
  LocalStamp TaskCreationDate;

  bool IsTaskSetForToday() const;
  /// Also true of a task of an earlier day.
  bool IsCompleted() const { return Progress >= Target || !IsTaskSetForToday(); }
  void WriteTotals(Data& stored) const;

  PELLMAR_FIELDS(ID, Actor, Progress, Target, RewardClaimed, SeenAnimation, ToDoType, ToDoAction, TaskCreationDate)
};

struct BoxTowerSaveData {
  /// Deleting a task ends every pointer to one.
  StableList<ToDoSaveData> Tasks;
  int CurrentTowerLevel = 1;
  int CurrentWeeklyTowerLevel = 1;
  /// The milestones of this contest whose popup has been closed.
  int MilestoneRewardsClaimed = 0;
  int TotalCollectedBoxes = 0;
  int HeighestTower = 0;
  /// The score in this contest.
  int CurrentHeight = 0;
  int BoxTowerBoards = 0;
  int TotalBoxTowerBoards = 0;
  int TotalSupportsCrafted = 0;
  int TotalDailyTasksCompleted = 0;
  int TotalDailyTasksReplaced = 0;
  /// The boxes in each row, the heights of the supports and the boxes that came from tasks, all from the bottom.
  std::vector<int> BoxTowerDistribution;
  std::vector<int> BoxTowerSupports;
  std::vector<int> ToDoBoxesIndex;
  bool BoxTowerFTUE = false;
  bool BoxTowerSupportFTUE = false;
  /// Empty outside a contest.
  std::string CurrentContestID;
  /// The last local day whose whole list was rewarded.
  std::string ToDoListRewardDate;

  std::vector<ToDoSaveData*> TodaysTasks();
  /// Today's that are not finished.
  std::vector<ToDoSaveData*> ActiveTasks();
  int TodaysTaskCount() const;
  int ActiveTaskCount() const;
  /// -1 when there is none, on any day.
  int TaskIndex(const std::string& id) const;
  /// Nothing happens when the id is taken.
  void CreateTask(const std::string& id, int target, ToDoType type, ToDoAction action, DateTime created,
                  const std::string& actor);
  /// The new task, in the old one's place; null when there is no old one.
  ToDoSaveData* ReplaceTask(const std::string& old_id, const std::string& new_id, int target, ToDoType type,
                            ToDoAction action, DateTime created, const std::string& actor);
  void DeleteTask(const std::string& id);
  void DeleteTasks() { Tasks.clear(); }
  /// These act on today's task only. Progress is added.
  void SetProgress(const std::string& id, int progress);
  void SetRewardClaimed(const std::string& id, bool reward_claimed);
  void SetAnimationSeen(const std::string& id, bool seen_animation);
  /// 0 unless the task is active.
  int GetProgress(const std::string& id) const;
  void AddTodoBoxIndex(int index);

  void Merge(const BoxTowerSaveData& other, bool newer);
  void WriteTotals(Data& stored) const;

  PELLMAR_FIELDS(Tasks, CurrentTowerLevel, CurrentWeeklyTowerLevel, MilestoneRewardsClaimed, TotalCollectedBoxes,
                 HeighestTower, CurrentHeight, BoxTowerBoards, TotalBoxTowerBoards, TotalSupportsCrafted,
                 TotalDailyTasksCompleted, TotalDailyTasksReplaced, BoxTowerDistribution, BoxTowerSupports,
                 ToDoBoxesIndex, BoxTowerFTUE, BoxTowerSupportFTUE, CurrentContestID, ToDoListRewardDate)

 private:
  ToDoSaveData* TodaysTask(const std::string& id);
};

}  // namespace Pellmar::Save

namespace Pellmar::Engine {
PELLMAR_DECLARE_CODEC(Save::LocalStamp);
}
