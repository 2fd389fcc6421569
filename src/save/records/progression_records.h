/*
 * Stores how far the player has come: meta level, books, win streak and chapter packs. Books and
 * packs are lists keyed by an id, and looking one up by id adds it when missing, so even a read
 * can lengthen the list. Each record merges an incoming copy into itself, apart from the list
 * entries, which their list merges.
 */
#pragma once

#include "save/records/record.h"

namespace Pellmar::Save {

struct MetaProgressSaveData {
  int CurrentMetaLevel = 0;
  int CurrentStars = 0;
  int CurrentXP = 0;

  void Merge(const MetaProgressSaveData& other);
  PELLMAR_FIELDS(CurrentMetaLevel, CurrentStars, CurrentXP)
};

/// One book.
struct UpgradeData {
  std::string UpgradeID;
  // Starts at 1, so a look-up of an unknown id yields a level 1 book with nothing collected.
  int CurrentUpgradeLevel = 1;
  int NumberOfCollectedItems = 0;
  int NumberOfCollectedUpgrades = 0;

  PELLMAR_FIELDS(UpgradeID, CurrentUpgradeLevel, NumberOfCollectedItems, NumberOfCollectedUpgrades)
};

/// A look-up by id creates a missing book.
struct UpgradesSaveData {
  StableList<UpgradeData> UpgradesData;

  int GetUpgradeIndex(const std::string& id);
  UpgradeData& GetUpgradeData(const std::string& id) {
    return FindOrAddEntry(UpgradesData, &UpgradeData::UpgradeID, id);
  }
  // Null for an index outside the list; unlike the look-up by id, it adds nothing.
  UpgradeData* GetUpgradeData(int index) { return EntryAt(UpgradesData, index); }
  void SetUpgradeData(const std::string& id, int level, int collected_items, int collected_upgrades);
  int NumberOfSpecialItems() const { return static_cast<int>(UpgradesData.size()); }

  void Merge(const UpgradesSaveData& other);
  // The count follows from the list, so it is worked out at each write and has no field of its
  // own.
  void WriteTotals(Data& stored) const { stored.Set("NumberOfSpecialItems", NumberOfSpecialItems()); }
  PELLMAR_FIELDS(UpgradesData)
};

/// The win-streak crown.
struct StreakSaveData {
  float Streak = 0;
  int LevelStreak = 0;
  bool StreakCrownFTUE = false;

  void Merge(const StreakSaveData& other);
  PELLMAR_FIELDS(Streak, LevelStreak, StreakCrownFTUE)
};

struct ChapterPackSaveData {
  std::string PackID;
  int RewardsCollected = 0;

  PELLMAR_FIELDS(PackID, RewardsCollected)
};

/// The chapter-end rewards collected in each pack.
struct ChapterSave {
  StableList<ChapterPackSaveData> ChaptersPackSaveData;

  /// Creates the entry when it is missing.
  ChapterPackSaveData& GetChapterPackSaveData(const std::string& pack_id);
  // The first call for a pack creates its entry at 0 and leaves it at 1.
  void SetChapterPackRewardCollected(const std::string& pack_id) { ++GetChapterPackSaveData(pack_id).RewardsCollected; }

  void Merge(const ChapterSave& other);
  PELLMAR_FIELDS(ChaptersPackSaveData)
};

}  // namespace Pellmar::Save
