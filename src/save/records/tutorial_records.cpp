/*
 * Merges tutorial and story entries by key: the lookup creates what is missing here, then the
 * other side's entry is assigned whole. Entries that only this side has stay.
 */
#include "save/records/tutorial_records.h"

namespace Pellmar::Save {

void FTUESaveData::Merge(const FTUESaveData& other) {
  for (const FTUEData& tutorial : other.FTUEDatas) GetFTUEData(tutorial.Type) = tutorial;
}

StoryData& StorySaveData::GetStoryData(const std::string& character_id) {
  return FindOrAddEntry(StoryDatas, &StoryData::CharacterID, character_id);
}

void StorySaveData::Merge(const StorySaveData& other) {
  for (const StoryData& story : other.StoryDatas) GetStoryData(story.CharacterID) = story;
}

}  // namespace Pellmar::Save
