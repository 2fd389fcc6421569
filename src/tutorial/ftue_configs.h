#pragma once

#include <string>
#include <vector>

#include "config/abstract_config.h"
#include "types/ftue_type.h"

namespace Pellmar::FTUE {

/// Which of a neighbour's story screens are shown.
struct StoryFTUEConfig {
  std::string StoryID;
  bool StoryBeginPopUpEnabled = true;
  bool CharacterPopUpEnabled = true;
  bool StoryEndPopUpEnabled = true;

  PELLMAR_FIELDS(StoryID, StoryBeginPopUpEnabled, CharacterPopUpEnabled, StoryEndPopUpEnabled)
};

struct ComboFTUEConfig {
  /// The combo bar is hidden before this global level.
  int ComboFTUELevel = 2;

  PELLMAR_FIELDS(ComboFTUELevel)
};

struct FTUETextConfigs {
  std::string FTUEGoalsKey = "TUTORIAL_GOALS_GENERIC";
  std::string FTUEComboKey = "TUTORIAL_COMBO_GENERIC";
  std::string FTUEMagnetKey = "TUTORIAL_MAGNET_GENERIC";
  std::string FTUEUndoKey = "TUTORIAL_UNDO_GENERIC";
  std::string FTUEShuffleKey = "TUTORIAL_SHUFFLE_GENERIC";
  std::string FTUERemoveKey = "TUTORIAL_REMOVE_GENERIC";
  std::string FTUEFreezeKey = "TUTORIAL_FREEZE_GENERIC";
  std::string FTUEExtraTimeKey = "TUTORIAL_EXTRA_TIME_GENERIC";

  /// Empty for the other types, whose views carry their own keys.
  std::string KeyOf(FTUEType type) const;

  PELLMAR_FIELDS(FTUEGoalsKey, FTUEComboKey, FTUEMagnetKey, FTUEUndoKey, FTUEShuffleKey, FTUERemoveKey, FTUEFreezeKey,
                 FTUEExtraTimeKey)
};

struct FTUEConfigs : AbstractConfig {
  PELLMAR_CLASS(FTUEConfigs, AbstractConfig)

  std::vector<StoryFTUEConfig> StoryFTUEConfigs;
  FTUE::ComboFTUEConfig ComboFTUEConfig;
  bool ShowFirstCharacterItemFTUE = true;
  FTUE::FTUETextConfigs FTUETextConfigs;

  /// Leaves `config` alone when the story has no entry.
  bool TryGetStoryFTUEConfig(const std::string& story_id, StoryFTUEConfig& config) const;

  PELLMAR_FIELDS(StoryFTUEConfigs, ComboFTUEConfig, ShowFirstCharacterItemFTUE, FTUETextConfigs)
};

}  // namespace Pellmar::FTUE
