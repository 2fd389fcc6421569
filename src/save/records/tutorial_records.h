#pragma once

#include "save/records/record.h"
#include "types/ftue_type.h"

namespace Pellmar::Save {

struct FTUEData {
  FTUEType Type = FTUEType::None;
  bool Seen = false;

  PELLMAR_FIELDS(Type, Seen)
};

struct FTUESaveData {
  StableList<FTUEData> FTUEDatas;

  /// Creates the entry, unseen, when it is missing.
  FTUEData& GetFTUEData(FTUEType type) { return FindOrAddEntry(FTUEDatas, &FTUEData::Type, type); }

  void Merge(const FTUESaveData& other);
  PELLMAR_FIELDS(FTUEDatas)
};

struct StoryData {
  std::string CharacterID;
  bool SeenNew = false;
  bool SeenStart = false;

  PELLMAR_FIELDS(CharacterID, SeenNew, SeenStart)
};

struct StorySaveData {
  StableList<StoryData> StoryDatas;

  /// Creates the entry, unseen, when it is missing.
  StoryData& GetStoryData(const std::string& character_id);

  void Merge(const StorySaveData& other);
  PELLMAR_FIELDS(StoryDatas)
};

}  // namespace Pellmar::Save
