#pragma once

#include <functional>

#include "config/abstract_config.h"
#include "engine/time/wall_clock.h"
#include "types/prize_type.h"

namespace Pellmar::Offers {

PELLMAR_ENUM(PrizeDistribution, Random, Fixed)
PELLMAR_ENUM(PrizeRewardType, Free, RewardedAd)
PELLMAR_ENUM(ButtonType, WatchAd, Free, Timer)

struct DailyPrizeConfigs : AbstractConfig {
  PELLMAR_CLASS(DailyPrizeConfigs, AbstractConfig)

  int CoinsAmount = 50;
  int CoinsClaimSeconds = 21600;
  Offers::PrizeDistribution PrizeDistribution = Offers::PrizeDistribution::Random;
  /// The random prize's kind when the distribution is `Fixed`.
  Pellmar::PrizeType PrizeType = Pellmar::PrizeType::Coin;
  int PrizeAmount = 50;
  int PrizeClaimSeconds = 21600;
  int LivesAmount = 1;
  int LifeClaimSeconds = 86400;

  PELLMAR_FIELDS(CoinsAmount, CoinsClaimSeconds, PrizeDistribution, PrizeType, PrizeAmount, PrizeClaimSeconds,
                 LivesAmount, LifeClaimSeconds)
  // A wait of no time would give a prize on every tap.
  CONFIG_REMOTE_RANGES({"CoinsClaimSeconds", 60, SecondsPerWeek}, {"PrizeClaimSeconds", 60, SecondsPerWeek},
                       {"LifeClaimSeconds", 60, SecondsPerWeek})

 private:
  static constexpr double SecondsPerWeek = 7 * 24 * 60 * 60;
};

/// The timer of one prize.
struct DailyPrizeModel {
  DateTime LastPrizeClaimedTime;
  Pellmar::PrizeType PrizeType = Pellmar::PrizeType::None;
  Offers::PrizeRewardType PrizeRewardType = Offers::PrizeRewardType::Free;
  TimeSpan PrizeClaimTime;
  std::function<bool()> ClaimConditionFunc;
  std::function<bool()> ButtonInteractableFunc;

  /// Negative once it is due; never longer than the wait, whichever way the clock was set.
  TimeSpan TimeUntilPrizeClaim() const {
    return WallClock::TimeLeft(LastPrizeClaimedTime + PrizeClaimTime, PrizeClaimTime);
  }
  bool CanClaimPrize() const { return TimeUntilPrizeClaim() <= TimeSpan::Zero(); }
  bool GetClaimCondition() const { return ClaimConditionFunc(); }
  bool ButtonInteractableCondition() const { return ButtonInteractableFunc(); }

  /// Restarts the timer, if it is due.
  bool ClaimPrize() {
    if (!CanClaimPrize()) return false;
    LastPrizeClaimedTime = WallClock::UtcNow();
    return true;
  }
};

}  // namespace Pellmar::Offers
