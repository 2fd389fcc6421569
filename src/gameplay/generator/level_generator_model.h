#pragma once

#include "gameplay/generator/level_generator_config.h"
#include "gameplay/levels/level_data.h"
#include "types/player_skill.h"

namespace Pellmar::BoxTower {

/// Draws a round from the shared generator. The order of the draws is part of what a round is: keep it.
class LevelGeneratorModel {
 public:
  using Item = Gameplay::ItemsData::Item;

  LevelGeneratorModel();

  /// Throws `std::invalid_argument` below round 1.
  LevelDifficulty GetLevelDifficulty(int level_number) const;
  Gameplay::LevelData GenerateLevelData(int level_number, PlayerSkill player_skill);

  /// Catalogue records, or null.
  const Item* GetItem(const std::string& item_id) const { return ItemsData->GetItem(item_id); }
  const Item* GetRandomItem(ItemGroup group) const { return ItemsData->GetRandomItemData(group); }
  /// Adds a copy. An id that the level has already keeps its type, since no item can be both goal and extra.
  static void AddItem(Gameplay::LevelData& level, const Item& item, ItemType type, int count);

 private:
  int GetGoalObjectsCount() const { return ForSkill(tuning_.GoalObjectsRange); }
  int GetCommonObjectsCount() const { return ForSkill(tuning_.CommonObjectsRange); }
  int GetGoalObjectsQuant() const { return tuning_.GoalObjectsQuantRange.Value(); }
  int GetCommonObjectsQuant() const { return ForSkill(tuning_.CommonObjectsQuantRange); }
  int GetColorCount() const { return tuning_.NumberOfColorsRange.Value(); }
  int GetTime() const { return tuning_.TimeRange.Value(); }
  template <class Range>
  int ForSkill(const Range& range) const;

  void Reset();
  void ChooseColors(int color_count, int object_count);
  std::vector<const BoxTowerItem*> ItemsOfColor(ItemColor color) const;
  void SetObjectsData(Gameplay::LevelData& level, int count, ItemType type);
  const Item* PickItem();

  Ref<LevelGeneratorConfig> Config;
  Ref<BoxTower::BoxTowerItemsData> BoxTowerItemsData;
  Ref<Gameplay::ItemsData> ItemsData;
  std::vector<ItemColor> AvailableItemColors;

  // The round that is being drawn.
  DifficultyData tuning_;
  PlayerSkill skill_ = PlayerSkill::Average;
  std::vector<ItemColor> colors_;
  std::size_t ItemColorItr = 0;
};

}  // namespace Pellmar::BoxTower
