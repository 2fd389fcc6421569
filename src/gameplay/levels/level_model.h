#pragma once

#include "gameplay/levels/level_data.h"
#include "types/player_skill.h"

namespace Pellmar::Gameplay {

using ShouldSpawnDelegate = std::function<bool(SkillLevel item_skill, PlayerSkill player_skill)>;

/// What a level asks of the player, and what has been put on its board.
struct LevelModel {
  /// The id of every spawned item, in order.
  std::vector<std::string> SpawnedItemNames;

  void ClearSpawnedItems() { SpawnedItemNames.clear(); }
  void AddSpawnedItemName(std::string item_name) { SpawnedItemNames.push_back(std::move(item_name)); }

  /// One record for each goal card, with the catalogue's templates and pose.
  static std::vector<ItemsData::Item> GetObjectives(const LevelData& level_data, const ItemsData& items_data,
                                                    PlayerSkill player_skill, const ShouldSpawnDelegate& should_spawn,
                                                    bool is_infinite);
  /// What keeps a player of that skill from winning the level, as a sentence; empty when nothing does. A board is won
  /// when every goal card is emptied, in threes, in the time.
  static std::string Unwinnable(const LevelData& level_data, const ItemsData& items_data, PlayerSkill player_skill,
                                const ShouldSpawnDelegate& should_spawn);

  /// The most goal cards that the top bar holds.
  static constexpr std::size_t MostGoalCards = 6;
  /// The time that a level gives for each item of its goals, at the least.
  static constexpr float LeastSecondsPerGoalItem = 1.2F;
};

}  // namespace Pellmar::Gameplay
