/*
 * Looks up tutorial settings: the text key of a tutorial type, and the popup switches of a story.
 */
#include "tutorial/ftue_configs.h"

namespace Pellmar::FTUE {

PELLMAR_REGISTER(FTUEConfigs)

std::string FTUETextConfigs::KeyOf(FTUEType type) const {
  switch (type) {
    case FTUEType::GoalItems:
      return FTUEGoalsKey;
    case FTUEType::Combo:
      return FTUEComboKey;
    case FTUEType::Magnet:
      return FTUEMagnetKey;
    case FTUEType::Undo:
      return FTUEUndoKey;
    case FTUEType::Shuffle:
      return FTUEShuffleKey;
    case FTUEType::RemoveItems:
      return FTUERemoveKey;
    case FTUEType::Freeze:
      return FTUEFreezeKey;
    case FTUEType::ExtraTime:
      return FTUEExtraTimeKey;
    default:
      return {};
  }
}

// The search is linear and the first entry with the id wins, so a duplicate further down is never
// used. `config` receives a copy.
bool FTUEConfigs::TryGetStoryFTUEConfig(const std::string& story_id, StoryFTUEConfig& config) const {
  const auto entry = std::ranges::find(StoryFTUEConfigs, story_id, &StoryFTUEConfig::StoryID);
  if (entry == StoryFTUEConfigs.end()) return false;
  config = *entry;
  return true;
}

}  // namespace Pellmar::FTUE
