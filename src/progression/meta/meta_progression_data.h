#pragma once

#include "config/abstract_config.h"
#include "types/reward.h"

namespace Pellmar::Progression {

/// One rung of the star ladder: a keepsake, and the stars that it takes.
struct MetaProgression {
  std::string ItemName;
  /// For authors: its place, from 1.
  int MetaLevel = 0;
  std::string PackID;
  int RequiredStars = 0;
  std::vector<Reward> TierRewards;

  PELLMAR_FIELDS(ItemName, MetaLevel, PackID, RequiredStars, TierRewards)
};

/// The ladder. The entries of a pack stand together, and their stars add up to the levels of it that earn one.
struct MetaProgressionData : AbstractConfig {
  PELLMAR_CLASS(MetaProgressionData, AbstractConfig)

  std::vector<MetaProgression> MetaProgressions;

  PELLMAR_FIELDS(MetaProgressions)
};

}  // namespace Pellmar::Progression
