#pragma once

#include "config/abstract_config.h"
#include "engine/sprite/sprite.h"

namespace Pellmar::ShoppingRun {

struct ShoppingRunRound {
  /// Only a label: the place in the list counts.
  int Round = 0;
  /// To be won in a row.
  int NumberOfLevels = 0;
  /// One reward is drawn from each.
  std::vector<int> RewardsTier;

  PELLMAR_FIELDS(Round, NumberOfLevels, RewardsTier)
};

struct ShoppingRunConfigs : AbstractConfig {
  PELLMAR_CLASS(ShoppingRunConfigs, AbstractConfig)

  int EventUnlockLevel = 0;
  std::vector<ShoppingRunRound> ShoppingRunRounds;

  PELLMAR_FIELDS(EventUnlockLevel, ShoppingRunRounds)
  // A round of no levels would be won as soon as it began, and the next one with it, for ever.
  CONFIG_REMOTE_RANGES({"ShoppingRunRounds.NumberOfLevels", 1, 100})
};

struct ShoppingRunReferencesConfig : AbstractConfig {
  PELLMAR_CLASS(ShoppingRunReferencesConfig, AbstractConfig)

  Asset<Sprite> GreenTrolly;  // Stored key: the spelling must stay.

  PELLMAR_FIELDS(GreenTrolly)
};

}  // namespace Pellmar::ShoppingRun
