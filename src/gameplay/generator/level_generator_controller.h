#pragma once

#include <optional>

#include "core/scene_singleton.h"
#include "gameplay/generator/level_generator_model.h"
#include "types/to_do_type.h"

namespace Pellmar::BoxTower {

/// Makes the rounds of the endless pack. The same round, skill and to-do list give the same level.
class LevelGeneratorController : public SceneSingleton<LevelGeneratorController> {
  PELLMAR_CLASS(LevelGeneratorController, SceneSingleton<LevelGeneratorController>)

 public:
  void Initialize() { model_.emplace(); }
  LevelGeneratorModel& Model();

  /// Seeds the shared generator for the round, and from the clock afterwards.
  Gameplay::LevelData GenerateLevel(int level_number, PlayerSkill player_skill);
  Pellmar::LevelDifficulty LevelDifficulty(int level_id) { return Model().GetLevelDifficulty(level_id); }
  static int CalculateSeed(int tournament_number, int level_number);

  /// Of the round that was generated last.
  int CurrrentSeed() const { return seed_; }
  Pellmar::LevelDifficulty CurrrentLevelDifficulty() const { return difficulty_; }

  /// Adds the items that today's tasks still ask for.
  void SpawnToDoItems(Gameplay::LevelData& level);

 private:
  void SpawnToDoItemsByType(Gameplay::LevelData& level, ToDoType type);

  std::optional<LevelGeneratorModel> model_;
  int seed_ = 0;
  Pellmar::LevelDifficulty difficulty_{};
};

}  // namespace Pellmar::BoxTower
