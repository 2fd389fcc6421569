#pragma once

#include "config/abstract_config.h"
#include "types/item_enums.h"
#include "types/level_difficulty.h"
#include "types/random_int.h"

namespace Pellmar::BoxTower {

/// The size of a generated round. An object is one kind of item; quantities must come in threes.
struct DifficultyData {
  Pellmar::LevelDifficulty LevelDifficulty{};
  RandomInt GoalObjectsRange;
  RandomIntMultiple GoalObjectsQuantRange;
  RandomInt CommonObjectsRange;
  RandomIntMultiple CommonObjectsQuantRange;
  RandomIntMultiple TimeRange;
  /// The fewer colours, the more alike the items look.
  RandomInt NumberOfColorsRange;

  PELLMAR_FIELDS(LevelDifficulty, GoalObjectsRange, GoalObjectsQuantRange, CommonObjectsRange, CommonObjectsQuantRange,
                 TimeRange, NumberOfColorsRange)
};

struct LevelGeneratorConfig : AbstractConfig {
  PELLMAR_CLASS(LevelGeneratorConfig, AbstractConfig)

  std::vector<BoxTower::DifficultyData> DifficultyData;
  /// A cycle, in which round 1 takes the second entry.
  std::vector<LevelDifficulty> LevelDifficultyDistribution;

  PELLMAR_FIELDS(DifficultyData, LevelDifficultyDistribution)
};

/// A catalogue item that generated rounds may use.
struct BoxTowerItem {
  std::string ItemID;
  Pellmar::ItemColor ItemColor{};
  std::vector<ItemGroup> ItemGroups;

  PELLMAR_FIELDS(ItemID, ItemColor, ItemGroups)
};

struct BoxTowerItemsData : AbstractConfig {
  PELLMAR_CLASS(BoxTowerItemsData, AbstractConfig)

  std::vector<BoxTowerItem> BoxTowerItems;

  bool IsDuplicate(const std::string& item_id) const {
    return std::ranges::count(BoxTowerItems, item_id, &BoxTowerItem::ItemID) > 0;
  }

  PELLMAR_FIELDS(BoxTowerItems)
};

}  // namespace Pellmar::BoxTower
