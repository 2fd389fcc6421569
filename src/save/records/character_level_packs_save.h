#pragma once

#include "save/records/record.h"

namespace Pellmar::Save {

struct LevelSaveData {
  int LevelID = 0;
  int XPCollected = 0;
  bool IsCompleted = false;
  /// Started during this run; a launch clears it.
  bool Played = false;

  PELLMAR_FIELDS(LevelID, XPCollected, IsCompleted, Played)
};

/// The progress in one pack.
struct CharacterLevelPacksSaveData {
  std::string PackID;
  /// Sorted by id; an entry keeps its address when another is sorted in.
  std::list<LevelSaveData> Levels;
  bool IsUnlocked = false;

  /// Creates the level when it is missing.
  LevelSaveData& GetLevel(int level_id);
  /// Always adds a record.
  LevelSaveData& SetLevel(int level_id);
  LevelSaveData* GetLevelAtIndex(int index) { return EntryAt(Levels, index); }
  int NumLevels() const { return static_cast<int>(Levels.size()); }

  void WriteTotals(Data& stored) const { stored.Set("NumLevels", NumLevels()); }
  PELLMAR_FIELDS(PackID, Levels, IsUnlocked)
};

struct CharacterLevelPacksSave {
  using Pack = Save::CharacterLevelPacksSaveData;

  StableList<Pack> CharacterLevelPacksSaveData;

  /// Creates the pack, locked, when it is missing.
  Pack& GetPack(const std::string& pack_id) {
    return FindOrAddEntry(CharacterLevelPacksSaveData, &Pack::PackID, pack_id);
  }
  Pack* GetPack(int index) { return EntryAt(CharacterLevelPacksSaveData, index); }
  int NumPacks() const { return static_cast<int>(CharacterLevelPacksSaveData.size()); }

  void Merge(const CharacterLevelPacksSave& other);
  void WriteTotals(Data& stored) const { stored.Set("NumPacks", NumPacks()); }
  PELLMAR_FIELDS(CharacterLevelPacksSaveData)
};

}  // namespace Pellmar::Save
