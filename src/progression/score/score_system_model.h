#pragma once

#include "config/abstract_config.h"
#include "types/item_enums.h"

namespace Pellmar::Progression {

struct ItemScoreData {
  Pellmar::ItemCategory ItemCategory = Pellmar::ItemCategory::None;
  Pellmar::ItemType ItemType = Pellmar::ItemType::None;
  int ItemScore = 0;

  PELLMAR_FIELDS(ItemCategory, ItemType, ItemScore)
};

/// The base score of a pack's first level, and what each further one adds.
struct LevelXP {
  int Base = 100;
  int Increment = 10;

  PELLMAR_FIELDS(Base, Increment)
};

struct ScoreSystemConfigs : AbstractConfig {
  PELLMAR_CLASS(ScoreSystemConfigs, AbstractConfig)

  std::vector<ItemScoreData> ItemScoreDatas;
  float ScorePerSecond = 0.5F;
  Progression::LevelXP LevelXP;

  /// 0, with an error logged, when there is no such entry.
  int Score(ItemCategory category, ItemType type) const;
  int GetLevelXP(int index) const { return LevelXP.Base + index * LevelXP.Increment; }

  PELLMAR_FIELDS(ItemScoreDatas, ScorePerSecond, LevelXP)
};

/// What one level has scored so far.
class ScoreSystemModel {
 public:
  struct Score {
    int Value = 0;
    ItemType Type = ItemType::None;
    ItemCategory Category = ItemCategory::None;
  };

  int TimeLeftScore = 0;
  std::vector<Score> Scores;

  int GetScore(ItemCategory category) const;
  int GetScore(ItemType type) const;
  /// The defaults, under the remote value "LevelXP".
  const Progression::LevelXP& LevelXP();

  static int CalculateScore(const std::string& item_id, ItemType type, ItemCategory category);

 private:
  Progression::LevelXP level_xp_;
};

}  // namespace Pellmar::Progression
