/*
 * Turns a level's item records into goal cards and checks whether they can be cleared. Unwinnable
 * first tests each record, adding up what the given skill would find on the board, then compares
 * those sums with the cards that GetObjectives builds. It returns at the first problem it meets.
 */
#include "gameplay/levels/level_model.h"

#include <map>

#include "save/records/record.h"

namespace Pellmar::Gameplay {

std::vector<ItemsData::Item> LevelModel::GetObjectives(const LevelData& level_data, const ItemsData& items_data,
                                                       PlayerSkill player_skill,
                                                       const ShouldSpawnDelegate& should_spawn, bool is_infinite) {
  std::vector<ItemsData::Item> objectives;
  for (const ItemsData::Item& record : level_data.Items) {
    if (record.Type != ItemType::Goal || !(is_infinite || should_spawn(record.SkillLevel, player_skill))) continue;
    // Records that share an id feed one card: counts of 3 and 6 make a card of 9.
    if (auto* objective = FindEntry(objectives, &ItemsData::Item::ID, record.ID)) {
      objective->Count += record.Count;
      continue;
    }
    // An item without a template never reaches the board, so its card could not be emptied.
    const ItemsData::ItemLook look = items_data.GetItemData(record.ID, record.Category);
    if (!look.ItemTemplate) continue;
    objectives.push_back({.ID = record.ID,
                          .Category = record.Category,
                          .Type = record.Type,
                          .Count = record.Count,
                          .ItemTemplate = look.ItemTemplate,
                          .DarkModeItemTemplate = look.DarkModeItemTemplate,
                          .Offset2D = look.Offset2D,
                          .Rotation2D = look.Rotation2D,
                          .ScaleMultiplier2D = look.ScaleMultiplier2D});
  }
  return objectives;
}

std::string LevelModel::Unwinnable(const LevelData& level_data, const ItemsData& items_data, PlayerSkill player_skill,
                                   const ShouldSpawnDelegate& should_spawn) {
  // Holds items of all types, not just goals, so that a goal id that also occurs as another type
  // shows up as a mismatch with its card.
  std::map<std::string, int> on_board;
  for (const ItemsData::Item& record : level_data.Items) {
    const ItemsData::Item* known = items_data.GetItem(record.ID);
    if (known == nullptr || !known->ItemTemplate.Fits() || known->Category != record.Category)
      return fmt::format("Level {} has an item \"{}\" that the game does not know", level_data.LevelNo, record.ID);
    // This runs before the skill filter, so a record meant for another skill must be sound too. A
    // count of 7 fails, since two threes leave one item over.
    if (record.Count <= 0 || record.Count % 3 != 0)
      return fmt::format("Level {} has {} of \"{}\", which no threes clear", level_data.LevelNo, record.Count,
                         record.ID);
    if (should_spawn(record.SkillLevel, player_skill)) on_board[record.ID] += record.Count;
  }
  const auto goals = GetObjectives(level_data, items_data, player_skill, should_spawn, false);
  if (goals.empty() || goals.size() > MostGoalCards)
    return fmt::format("Level {} has {} goals for a {} player", level_data.LevelNo, goals.size(), player_skill);
  int goal_items = 0;
  for (const ItemsData::Item& goal : goals) {
    if (goal.Count != on_board[goal.ID])
      return fmt::format("Level {} asks for {} of \"{}\" and has {}", level_data.LevelNo, goal.Count, goal.ID,
                         on_board[goal.ID]);
    goal_items += goal.Count;
  }
  // The limit itself is too short: 30 goal items need more than 36 seconds.
  if (level_data.Time <= LeastSecondsPerGoalItem * static_cast<float>(goal_items))
    return fmt::format("Level {} gives {} s for {} items", level_data.LevelNo, level_data.Time, goal_items);
  return {};
}

}  // namespace Pellmar::Gameplay
