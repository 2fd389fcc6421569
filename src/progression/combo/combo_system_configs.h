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
  // A pig that holds nothing is full at once, and would ask to be broken after every level.
  CONFIG_REMOTE_RANGES({"BarConfigs.MaxMultiplier", 1, 100}, {"PigConfigs.BaseCapacity", 1, MostCoins},
                       {"PigConfigs.GoldenPigConfig.Capacity", 1, MostCoins},
                       {"PigConfigs.GoldenPigConfig.GoldenPigTime", 1, MinutesPerWeek})

 private:
  static constexpr double MostCoins = 1'000'000;
  static constexpr double MinutesPerWeek = 7 * 24 * 60;
};

}  // namespace Pellmar
