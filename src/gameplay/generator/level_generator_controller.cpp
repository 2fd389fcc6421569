#include "gameplay/generator/level_generator_controller.h"

#include "engine/time/wall_clock.h"

namespace Pellmar::BoxTower {

PELLMAR_REGISTER(LevelGeneratorConfig)
PELLMAR_REGISTER(BoxTowerItemsData)
PELLMAR_REGISTER(LevelGeneratorController)

LevelGeneratorModel& LevelGeneratorController::Model() {
  return model_ ? *model_ : model_.emplace();
}

Gameplay::LevelData LevelGeneratorController::GenerateLevel(int level_number, PlayerSkill player_skill) {
  seed_ = CalculateSeed(0, level_number);
  Random::Seed(seed_);
  difficulty_ = LevelDifficulty(level_number);
  Gameplay::LevelData level = Model().GenerateLevelData(level_number, player_skill);
  Random::Seed(static_cast<int>(WallClock::LocalNow().Ticks()));
  return level;
}

int LevelGeneratorController::CalculateSeed(int /*tournament_number*/, int level_number) {
  constexpr int SeedBase = 10000;
  return level_number + SeedBase;
}

}  // namespace Pellmar::BoxTower
