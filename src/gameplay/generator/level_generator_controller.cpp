/*
 * Generates a repeatable level by seeding the shared random generator from the round number,
 * letting the model draw the level and then adding items for active tasks. The seed and difficulty
 * are kept for later queries. All random draws must happen between the two calls to
 * `Random::Seed`.
 */
#include "gameplay/generator/level_generator_controller.h"

#include "engine/time/wall_clock.h"
#include "events/boxtower/todo/to_do_list_controller.h"

namespace Pellmar::BoxTower {

PELLMAR_REGISTER(LevelGeneratorConfig)
PELLMAR_REGISTER(BoxTowerItemsData)
PELLMAR_REGISTER(LevelGeneratorController)

LevelGeneratorModel& LevelGeneratorController::Model() {
  // Creates the model on first use, so `Initialize` need not have run.
  return model_ ? *model_ : model_.emplace();
}

Gameplay::LevelData LevelGeneratorController::GenerateLevel(int level_number, PlayerSkill player_skill) {
  seed_ = CalculateSeed(0, level_number);
  Random::Seed(seed_);
  difficulty_ = LevelDifficulty(level_number);
  Gameplay::LevelData level = Model().GenerateLevelData(level_number, player_skill);
  SpawnToDoItems(level);
  // Reseeding from the clock keeps later draws elsewhere in the game from repeating with the
  // round.
  Random::Seed(static_cast<int>(WallClock::LocalNow().Ticks()));
  return level;
}

void LevelGeneratorController::SpawnToDoItems(Gameplay::LevelData& level) {
  SpawnToDoItemsByType(level, ToDoType::Item);
  SpawnToDoItemsByType(level, ToDoType::ItemGroup);
}

void LevelGeneratorController::SpawnToDoItemsByType(Gameplay::LevelData& level, ToDoType type) {
  const std::vector<ToDoSaveData*> tasks = ToDoListController::ActiveTasks();
  // Only the first active task of each type counts.
  const auto found = std::ranges::find(tasks, type, &ToDoSaveData::ToDoType);
  if (found == tasks.end()) return;
  const ToDoSaveData& task = **found;
  const LevelGeneratorModel::Item* item = nullptr;
  if (type == ToDoType::Item) {
    item = Model().GetItem(task.Actor);
  } else if (const auto group = ParseEnum<ItemGroup>(task.Actor)) {
    item = Model().GetRandomItem(*group);
  }
  // A target of 9 with progress 3 adds 6. An unknown item or unparsable group adds nothing.
  if (item != nullptr) LevelGeneratorModel::AddItem(level, *item, ItemType::Extra, task.Target - task.Progress);
}

int LevelGeneratorController::CalculateSeed(int /*tournament_number*/, int level_number) {
  constexpr int SeedBase = 10000;
  // Round 7 gives 10007; the tournament number has no effect.
  return level_number + SeedBase;
}

}  // namespace Pellmar::BoxTower
