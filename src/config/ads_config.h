#pragma once

#include "config/abstract_config.h"

namespace Pellmar {

PELLMAR_ENUM(InterstitialMode, Disabled, TimeBased, LevelBased, Both)

/// The pacing of interstitial ads.
class InterstitialData {
 public:
  InterstitialMode Mode() const { return _Mode; }
  /// The first global level at which one may show; the endless pack always qualifies.
  int StartLevel() const { return _StartLevel; }
  /// The seconds, and the levels, that must have passed since the last one.
  int TimeDelay() const { return _TimeDelay; }
  int LevelDelay() const { return _LevelDelay; }
  /// Whether a rewarded ad buys `RewardedLevelsDelay` levels without one.
  bool ResetOnRewarded() const { return _ResetOnRewarded; }
  int RewardedLevelsDelay() const { return _RewardedLevelsDelay; }

 private:
  InterstitialMode _Mode = InterstitialMode::Disabled;
  int _StartLevel = 0;
  int _TimeDelay = 0;
  int _LevelDelay = 0;
  bool _ResetOnRewarded = false;
  int _RewardedLevelsDelay = 0;

  PELLMAR_FIELDS(_Mode, _StartLevel, _TimeDelay, _LevelDelay, _ResetOnRewarded, _RewardedLevelsDelay)
};

struct AdsConfig : AbstractConfig {
  PELLMAR_CLASS(AdsConfig, AbstractConfig)

  Pellmar::InterstitialData _InterstitialData;

  const Pellmar::InterstitialData& InterstitialData() const { return _InterstitialData; }

  PELLMAR_FIELDS(_InterstitialData)
};

}  // namespace Pellmar
