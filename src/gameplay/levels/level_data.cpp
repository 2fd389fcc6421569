#include "gameplay/levels/level_data.h"

#include "save/records/record.h"

namespace Pellmar::Gameplay {

int LevelData::TotalItemCount() const {
  int total = 0;
  for (const ItemsData::Item& record : Items) total += std::max(record.Count, 0);
  return total;
}

const LevelData* CharacterLevelPack::GetLevel(int level_id) const {
  return FindEntry(Levels, &LevelData::LevelNo, level_id);
}

const LevelData* CharacterLevelPack::GetLevelAtIndex(int index) const {
  return EntryAt(Levels, index);
}

}  // namespace Pellmar::Gameplay
