/*
 * Looks up a task's difficulty by its ID in the configured pool, and falls back to Easy for an ID
 * it lacks.
 */
#include "events/boxtower/todo/box_tower_to_do_config.h"

#include "save/records/record.h"

namespace Pellmar::BoxTower {

PELLMAR_REGISTER(BoxTowerToDoConfig)

ToDoTaskDifficulty BoxTowerToDoConfig::GetTaskDifficulty(const std::string& task_id) const {
  const ToDoTask* task = FindEntry(ToDoTasks, &ToDoTask::ID, task_id);
  return task != nullptr ? task->Difficulty : ToDoTaskDifficulty::Easy;
}

}  // namespace Pellmar::BoxTower
