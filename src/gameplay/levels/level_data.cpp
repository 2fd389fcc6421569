/*
 * Looks up levels in a pack and checks the numbers of its level data.
 */
#include "gameplay/levels/level_data.h"

#include "save/records/record.h"

namespace Pellmar::Gameplay {

int LevelData::TotalItemCount() const {
  int64_t total = 0;
  // Summed in 64 bits and capped at the end, as large counts could overflow an int.
  for (const ItemsData::Item& record : Items) total += std::max(record.Count, 0);
  return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

const LevelData* CharacterLevelPack::GetLevel(int level_id) const {
  return FindEntry(Levels, &LevelData::LevelNo, level_id);
}

const LevelData* CharacterLevelPack::GetLevelAtIndex(int index) const {
  return EntryAt(Levels, index);
}

std::string CharacterLevelPack::Problem() const {
  for (const LevelData& level : Levels) {
    // NaN would slip through the comparison with zero, hence the separate test.
    if (!std::isfinite(level.Time) || level.Time < 0)
      return fmt::format("Level {} lasts {} s", level.LevelNo, level.Time);
    const bool counts_fit = std::ranges::all_of(level.Items, [](const ItemsData::Item& record) {
      return record.Count >= 0 && record.Count <= LevelData::MaxItemCount;
    });
    // Two records of 600 pass one by one, but their 1200 together exceed the limit of 1000.
    if (!counts_fit || level.TotalItemCount() > LevelData::MaxItemCount) {
      return fmt::format("Level {} asks for a number of items that no board holds", level.LevelNo);
    }
  }
  return {};
}

}  // namespace Pellmar::Gameplay
