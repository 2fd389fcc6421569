#pragma once

#include "config/abstract_config.h"

namespace Pellmar {

struct ComboBarConfigs {
  /// A full bar is 1.
  float FillPerMatch = 1;
  /// For the multipliers from 1 on; the last entry serves any higher one.
  std::vector<float> BarDepletionPerSecond = {0, 0.125F, 0.2F};
  int MaxMultiplier = 0;

  PELLMAR_FIELDS(FillPerMatch, BarDepletionPerSecond, MaxMultiplier)
};

struct GoldenPigConfigs {
  int Capacity = 1000;
  int StartingLevel = 13;
  /// Minutes for which the combo pig has no limit once the golden one is broken.
  int GoldenPigTime = 60;
  /// For every won level.
  int GoldenPigBaseCoins = 150;

  PELLMAR_FIELDS(Capacity, StartingLevel, GoldenPigTime, GoldenPigBaseCoins)
};

struct ComboPigConfigs {
  /// A video is offered for more extra coins than this.
  int MinExtraCoinsThreshold = 0;
  int BaseCapacity = 0;
  GoldenPigConfigs GoldenPigConfig;

  PELLMAR_FIELDS(MinExtraCoinsThreshold, BaseCapacity, GoldenPigConfig)
};

struct ComboSystemConfigs : AbstractConfig {
  PELLMAR_CLASS(ComboSystemConfigs, AbstractConfig)

  ComboBarConfigs BarConfigs;
  ComboPigConfigs PigConfigs;

  PELLMAR_FIELDS(BarConfigs, PigConfigs)
};

}  // namespace Pellmar
