#pragma once

#include "gameplay/items/items_data.h"
#include "types/level_difficulty.h"

namespace Pellmar::Gameplay {

/// One level, as a level file stores it.
struct LevelData {
  /// The most items that one level may put on the board, far above what any level needs.
  static constexpr int MaxItemCount = 1000;

  /// The level's id within its pack.
  int LevelNo = 0;
  std::vector<ItemsData::Item> Items;
  /// In seconds.
  float Time = 0;
  int SpecialItemCount = 0;
  LevelDifficulty Difficulty = LevelDifficulty::Medium;
  int CratesCount = 0;

  /// Of all records, whatever the player's skill.
  int TotalItemCount() const;

  PELLMAR_FIELDS(LevelNo, Items, Time, SpecialItemCount, Difficulty, CratesCount)
};

/// One character's levels, in play order. The look-ups give null for a level that it lacks.
struct CharacterLevelPack {
  std::string PackID;
  std::vector<LevelData> Levels;

  int NumberOfLevels() const { return static_cast<int>(Levels.size()); }
  bool HasLevel(int level_id) const { return GetLevel(level_id) != nullptr; }
  /// The id of the last level; 0 when there is none.
  int LastLevel() const { return Levels.empty() ? 0 : Levels.back().LevelNo; }
  const LevelData* GetLevel(int level_id) const;
  const LevelData* GetLevelAtIndex(int index) const;
  /// What makes a level of it unplayable, as a sentence; empty when there is nothing.
  std::string Problem() const;

  PELLMAR_FIELDS(PackID, Levels)
};

}  // namespace Pellmar::Gameplay
