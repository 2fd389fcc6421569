#pragma once

#include "config/abstract_config.h"
#include "core/extensions/distribution.h"
#include "types/level_difficulty.h"

namespace Pellmar::BoxTower {

/// Both ends included.
struct Range {
  int Min = 0;
  int Max = 0;

  PELLMAR_FIELDS(Min, Max)
};

struct Milestone {
  /// `Fixed` is the height itself; `Extra` adds it, for each level of the row, to the milestone below the row.
  PELLMAR_NESTED_ENUM(Kind, Fixed, Extra)

  Kind Type = Kind::Fixed;
  int TargetHeight = 0;

  PELLMAR_FIELDS(Type, TargetHeight)
};

struct BoxTowerLevelData {
  Range TowerLevelRange;
  BoxTower::Milestone Milestone;
  /// One reward is drawn from each of these tiers.
  std::vector<int> RewardsTier;

  PELLMAR_FIELDS(TowerLevelRange, Milestone, RewardsTier)
};

struct SupportCraftingData {
  /// Counted in segments, from 1.
  Range SupportsRange;
  /// Added to both costs for every segment that stands.
  int SupportMultiplier = 0;
  int Boards = 0;
  int Coins = 0;

  int GetRequiredBoards(int current_support) const { return Boards + current_support * SupportMultiplier; }
  int GetRequiredCoins(int current_support) const { return Coins + current_support * SupportMultiplier; }

  PELLMAR_FIELDS(SupportsRange, SupportMultiplier, Boards, Coins)
};

using LevelDifficultyDistribution = Distribution<LevelDifficulty>;

/// Rows are in rising order. A number outside them all takes the nearest end's row, and one in a gap the row below.
struct BoxTowerConfigs : AbstractConfig {
  PELLMAR_CLASS(BoxTowerConfigs, AbstractConfig)

  int UnlockLevel = 20;
  std::vector<BoxTowerLevelData> BoxTowerLevelsData;
  std::vector<LevelDifficultyDistribution> BoxesDistributionTable;
  std::vector<SupportCraftingData> SupportCraftingDatas;
  std::vector<LevelDifficultyDistribution> BoardsDistributionTable;

  BoxTowerLevelData GetBoxTowerLevelData(int tower_level) const;
  SupportCraftingData GetSupportCraftinglData(int support) const;
  /// The height that completes a weekly level; out of reach when there are no rows.
  int MilestoneHeight(int tower_level) const;
  /// Each call draws anew.
  int GetLevelBoxes(LevelDifficulty difficulty) const {
    return DistributionExtensions::Evaluate(BoxesDistributionTable, difficulty);
  }
  int GetLevelBoards(LevelDifficulty difficulty) const {
    return DistributionExtensions::Evaluate(BoardsDistributionTable, difficulty);
  }

  PELLMAR_FIELDS(UnlockLevel, BoxTowerLevelsData, BoxesDistributionTable, SupportCraftingDatas, BoardsDistributionTable)
};

}  // namespace Pellmar::BoxTower
