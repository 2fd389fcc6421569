/*
 * Looks up, adds and merges the levels of each character pack. Every level is added through
 * SetLevel, which keeps the list sorted by id, and GetLevel relies on that order to tell from the
 * last entry alone that a level is missing.
 */
#include "save/records/character_level_packs_save.h"

namespace Pellmar::Save {

LevelSaveData& CharacterLevelPacksSaveData::GetLevel(int level_id) {
  // A launch adds the endless pack's thousands of levels in order, which must not search them all each time.
  if (Levels.empty() || Levels.back().LevelID < level_id) return SetLevel(level_id);
  LevelSaveData* level = FindEntry(Levels, &LevelSaveData::LevelID, level_id);
  return level != nullptr ? *level : SetLevel(level_id);
}

// Walks back from the end, so adding in rising order takes no steps. Adding 3 to 1, 2, 5 passes
// the 5 and inserts before it. An id already present gets a second record behind the first, so
// GetLevel is the call that avoids duplicates.
LevelSaveData& CharacterLevelPacksSaveData::SetLevel(int level_id) {
  auto next = Levels.end();
  while (next != Levels.begin() && std::prev(next)->LevelID > level_id) --next;
  return *Levels.insert(next, {.LevelID = level_id});
}

// Progress is only gained here: packs and levels missing on this side are created, the larger XP
// wins, and a flag set on either side stays set. Played is not carried over.
void CharacterLevelPacksSave::Merge(const CharacterLevelPacksSave& other) {
  Log::Info("[CloudSave]: Pellmar.Save.CharacterLevelPacksSave");
  for (const Pack& other_pack : other.CharacterLevelPacksSaveData) {
    Pack& pack = GetPack(other_pack.PackID);
    Log::Info("[CloudSave]: LevelPack: {}", pack.PackID);
    pack.IsUnlocked |= other_pack.IsUnlocked;
    for (const LevelSaveData& other_level : other_pack.Levels) {
      LevelSaveData& level = pack.GetLevel(other_level.LevelID);
      TakeLarger(level.XPCollected, other_level.XPCollected);
      level.IsCompleted |= other_level.IsCompleted;
    }
  }
}

}  // namespace Pellmar::Save
