#pragma once

#include "config/abstract_config.h"
#include "types/random_int.h"
#include "types/to_do_type.h"

namespace Pellmar::BoxTower {

/// A task is swapped for one of the same difficulty.
PELLMAR_ENUM(ToDoTaskDifficulty, Easy, Medium, Hard)

/// One entry of the pool that each day's tasks are drawn from.
struct ToDoTask {
  /// Unique, and the text key of the card's description.
  std::string ID;
  ToDoTaskDifficulty Difficulty = ToDoTaskDifficulty::Easy;
  RandomIntMultiple Target;
  Pellmar::ToDoType ToDoType{};
  Pellmar::ToDoAction ToDoAction{};

  PELLMAR_FIELDS(ID, Difficulty, Target, ToDoType, ToDoAction)
};

struct BoxTowerToDoConfig : AbstractConfig {
  PELLMAR_CLASS(BoxTowerToDoConfig, AbstractConfig)

  int DailyTaskLimit = 0;
  /// At most one of each type.
  std::vector<ToDoTask> ToDoTasks;
  /// The types whose cards show each part.
  std::vector<ToDoType> EnableDescription;
  std::vector<ToDoType> EnableIcon;
  std::vector<ToDoType> EnableCounter;

  ToDoTaskDifficulty GetTaskDifficulty(const std::string& task_id) const;

  PELLMAR_FIELDS(DailyTaskLimit, ToDoTasks, EnableDescription, EnableIcon, EnableCounter)
};

}  // namespace Pellmar::BoxTower
