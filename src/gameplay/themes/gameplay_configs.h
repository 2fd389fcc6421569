#pragma once

#include "config/abstract_config.h"

namespace Pellmar {

struct GameplayConfigs : AbstractConfig {
  PELLMAR_CLASS(GameplayConfigs, AbstractConfig)

  /// The board camera's, vertical, in degrees.
  int FOV = 70;
  /// The index of the theme that is loaded at start-up.
  int Theme = 0;

  PELLMAR_FIELDS(FOV, Theme)
};

struct CountryInfoConfig : AbstractConfig {
  PELLMAR_CLASS(CountryInfoConfig, AbstractConfig)

  int CountryTier = 2;

  PELLMAR_FIELDS(CountryTier)
};

}  // namespace Pellmar
