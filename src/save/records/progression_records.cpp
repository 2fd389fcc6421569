/*
 * Merges the stored progress of levels, books, streaks and chapter packs. Numbers take the larger
 * side field by field, so a merge never lowers one, and merging the same save twice changes
 * nothing more.
 */
#include "save/records/progression_records.h"

namespace Pellmar::Save {

void MetaProgressSaveData::Merge(const MetaProgressSaveData& other) {
  TakeLarger(CurrentMetaLevel, other.CurrentMetaLevel);
  TakeLarger(CurrentStars, other.CurrentStars);
  TakeLarger(CurrentXP, other.CurrentXP);
}

int UpgradesSaveData::GetUpgradeIndex(const std::string& id) {
  GetUpgradeData(id);
  // The look-up above has added the book if it was missing, so the search cannot reach the end.
  return static_cast<int>(std::ranges::find(UpgradesData, id, &UpgradeData::UpgradeID) - UpgradesData.begin());
}

void UpgradesSaveData::SetUpgradeData(const std::string& id, int level, int collected_items, int collected_upgrades) {
  // The values follow the order of the fields in UpgradeData. They are stored as given, even when
  // lower than before.
  GetUpgradeData(id) = {id, level, collected_items, collected_upgrades};
}

void UpgradesSaveData::Merge(const UpgradesSaveData& other) {
  for (const UpgradeData& other_book : other.UpgradesData) {
    UpgradeData& book = GetUpgradeData(other_book.UpgradeID);
    // Each field is compared alone: level 3 with 10 items and level 2 with 14 items merge to level
    // 3 with 14.
    TakeLarger(book.CurrentUpgradeLevel, other_book.CurrentUpgradeLevel);
    TakeLarger(book.NumberOfCollectedItems, other_book.NumberOfCollectedItems);
    TakeLarger(book.NumberOfCollectedUpgrades, other_book.NumberOfCollectedUpgrades);
  }
}

void StreakSaveData::Merge(const StreakSaveData& other) {
  TakeLarger(Streak, other.Streak);
  TakeLarger(LevelStreak, other.LevelStreak);
  StreakCrownFTUE |= other.StreakCrownFTUE;
}

ChapterPackSaveData& ChapterSave::GetChapterPackSaveData(const std::string& pack_id) {
  return FindOrAddEntry(ChaptersPackSaveData, &ChapterPackSaveData::PackID, pack_id);
}

void ChapterSave::Merge(const ChapterSave& other) {
  for (const ChapterPackSaveData& pack : other.ChaptersPackSaveData) {
    // Takes the larger count, not the sum: 2 here and 3 there give 3.
    TakeLarger(GetChapterPackSaveData(pack.PackID).RewardsCollected, pack.RewardsCollected);
  }
}

}  // namespace Pellmar::Save
