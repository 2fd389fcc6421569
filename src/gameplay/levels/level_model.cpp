#include "gameplay/levels/level_model.h"

#include "save/records/record.h"

namespace Pellmar::Gameplay {

std::vector<ItemsData::Item> LevelModel::GetObjectives(const LevelData& level_data, const ItemsData& items_data,
                                                       PlayerSkill player_skill,
                                                       const ShouldSpawnDelegate& should_spawn, bool is_infinite) {
  std::vector<ItemsData::Item> objectives;
  for (const ItemsData::Item& record : level_data.Items) {
    if (record.Type != ItemType::Goal || !(is_infinite || should_spawn(record.SkillLevel, player_skill))) continue;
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

}  // namespace Pellmar::Gameplay
