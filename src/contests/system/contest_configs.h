#pragma once

#include "config/abstract_config.h"
#include "engine/time/date_time.h"
#include "types/contest_type.h"
#include "types/reward.h"

namespace Pellmar::Contest {

PELLMAR_ENUM(ContestCycleType, None, Day, Month, Year)

struct ContestWindow {
  DateTime Start;
  DateTime End;
  /// The configured first window is number 0.
  int Count = 0;
};

struct ContestCycle {
  std::string ContestCycleID;
  /// The first window, in UTC.
  std::string ContestStartTimestamp;
  std::string ContestEndTimestamp;
  Contest::ContestCycleType ContestCycleType = Contest::ContestCycleType::None;
  /// The period; months and years count whole.
  float Cycle = 0;

  /// The first window that has not ended, or the only one if it never repeats. Nothing when the cycle is unusable.
  std::optional<ContestWindow> TryGetStarEndDate(DateTime now) const;

  PELLMAR_FIELDS(ContestCycleID, ContestStartTimestamp, ContestEndTimestamp, ContestCycleType, Cycle)
};

struct PlayerConfig {
  int Round = 1;
  /// The real player included.
  int NumberOfPlayers = 0;

  PELLMAR_FIELDS(Round, NumberOfPlayers)
};

struct ContestRewards {
  std::vector<Reward> TierRewards;

  PELLMAR_FIELDS(TierRewards)
};

struct ContestConfig {
  Pellmar::ContestType ContestType = Pellmar::ContestType::None;
  std::vector<ContestCycle> ContestCycles;
  std::vector<PlayerConfig> PlayerConfigs;
  /// First place first.
  std::vector<ContestRewards> Rewards;

  /// 0 for a round that is not configured.
  int GetNumberOfPlayers(int round) const;
  /// Of the cycles' windows, the one that starts first.
  std::optional<ContestWindow> TryGetNextContestCycle(DateTime now) const;

  PELLMAR_FIELDS(ContestType, ContestCycles, PlayerConfigs, Rewards)
};

struct ContestConfigs : AbstractConfig {
  PELLMAR_CLASS(ContestConfigs, AbstractConfig)

  std::vector<ContestConfig> Configs;
  int TimeoutDays = 30;

  /// Null when there is none.
  const ContestConfig* GetContestConfig(ContestType type) const;
  /// 0 for a type or round that is not configured.
  int GetNumberOfPlayers(ContestType type, int round) const;

  PELLMAR_FIELDS(Configs, TimeoutDays)
};

}  // namespace Pellmar::Contest
