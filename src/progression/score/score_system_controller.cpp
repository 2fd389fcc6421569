/*
 * Turns the items a player scores into entries of the model and adds them up for the level in
 * play. UpdateScore appends one entry per call, and the getters filter those entries afresh by
 * whether their category is Special. TotalScore joins both groups with the level's base and the
 * points for time left. Initialize has to run before each level, or the last one's entries still
 * count.
 */
#include "progression/score/score_system_controller.h"

#include <numeric>

#include "config/config_controller.h"
#include "gameplay/levels/level_packs_model.h"

namespace Pellmar::Progression {

using Gameplay::LevelPacksModel;

PELLMAR_REGISTER(ScoreSystemView)
PELLMAR_REGISTER(ScoreSystemController)

void ScoreSystemController::UpdateScore(const std::vector<ScoredItem>& items) {
  // The entry takes its kind from the first item, and front() on an empty vector is undefined.
  if (items.empty()) return;
  int value = 0;
  for (const ScoredItem& item : items) value += ScoreSystemModel::CalculateScore(item.ID, item.Type, item.Category);
  model_.Scores.push_back({value, items.front().Type, items.front().Category});
}

int ScoreSystemController::TotalScore() const {
  const auto [pack_id, level_id] = LevelPacksModel::Instance()->CurrentLevel();
  return BaseScore(pack_id, level_id) + SpecialScore() + NonSpecialScore() + TimeScore();
}

int ScoreSystemController::NonSpecialScore() const {
  const std::vector<int> values = Values(false);
  return std::accumulate(values.begin(), values.end(), 0);
}

int ScoreSystemController::TimeToScore(float seconds) {
  // Converting an infinite or NaN float to int is undefined, so such a time is worth 0.
  if (!std::isfinite(seconds)) return 0;
  // Halves go to the even number by default: at 0.5 a second, 5 seconds give 2 and 7 give 4.
  return static_cast<int>(std::nearbyint(Config<ScoreSystemConfigs>().ScorePerSecond * seconds));
}

int ScoreSystemController::BaseScore(const std::string& pack_id, int level_id) {
  // The pack at index 0 counts from level 2. With a base of 100 and an increment of 10, level 3 is
  // worth 110 there and 120 in other packs, while its level 1 falls to 90.
  const int first_scored_level = LevelPacksModel::Instance()->PackIndex(pack_id) == 0 ? 2 : 1;
  return Config<ScoreSystemConfigs>().GetLevelXP(level_id - first_scored_level);
}

std::vector<int> ScoreSystemController::Values(bool special) const {
  std::vector<int> values;
  for (const ScoreSystemModel::Score& score : model_.Scores) {
    if ((score.Category == ItemCategory::Special) == special) values.push_back(score.Value);
  }
  return values;
}

int ScoreSystemController::ValueAt(bool special, int index) const {
  const std::vector<int> values = Values(special);
  return index >= 0 && index < std::ssize(values) ? values[index] : 0;
}

}  // namespace Pellmar::Progression
