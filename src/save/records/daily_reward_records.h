/*
 * Holds the stored state of the daily prize, the starter pack, the daily packages and the
 * neighbour help. Times are kept as text, empty until first set, and the helpers of record.h
 * compare, rewrite or shift them.
 */
#pragma once

#include "save/records/record.h"
#include "types/prize_type.h"
#include "types/reward.h"
#include "types/starter_pack_state.h"

namespace Pellmar::Save {

/// The random daily prize.
struct PrizeSaveData {
  std::string LastPrizeGainedTimestamp;
  std::string LastPrizeClaimedTimestamp;
  Pellmar::PrizeType PrizeType = Pellmar::PrizeType::None;

  void Merge(const PrizeSaveData& other);
  void FixDateTimes();
  // Shifts the claim alone; the gained stamp keeps its value, and with it its rank in Merge.
  void MoveWindowsBack(TimeSpan span) { MoveStampBack(LastPrizeClaimedTimestamp, span); }
  PELLMAR_FIELDS(LastPrizeGainedTimestamp, LastPrizeClaimedTimestamp, PrizeType)
};

struct StarterPackData {
  Pellmar::StarterPackState StarterPackState = Pellmar::StarterPackState::NotOffered;
  /// When the offer was made.
  std::string StarterPackNotCollectedTimeStamp;

  void Merge(const StarterPackData& other);
  void FixDateTimes() { FixStamp(StarterPackNotCollectedTimeStamp); }
  void MoveWindowsBack(TimeSpan span) { MoveStampBack(StarterPackNotCollectedTimeStamp, span); }
  PELLMAR_FIELDS(StarterPackState, StarterPackNotCollectedTimeStamp)
};

struct RewardsData {
  std::vector<Reward> Rewards;

  RewardsData() = default;
  explicit RewardsData(std::vector<Reward> rewards) : Rewards(std::move(rewards)) {}
  // The braces make a list of one, so a single reward is stored in the same form as several.
  explicit RewardsData(Reward reward) : Rewards{reward} {}

  PELLMAR_FIELDS(Rewards)
};

struct DailyPackagesSaveData {
  /// The local day of the last claim.
  std::string LastDailyPackTimestamp;
  /// The position in the cycle of packages.
  int Day = 0;
  StableList<RewardsData> ClaimedRewards;

  // All or nothing: the copy with the later claim replaces Day and ClaimedRewards too, and on a
  // tie the live record stays.
  void Merge(const DailyPackagesSaveData& other);
  void FixDateTimes() { FixStamp(LastDailyPackTimestamp); }
  PELLMAR_FIELDS(LastDailyPackTimestamp, Day, ClaimedRewards)
};

struct NeighborHelpData {
  std::string LastUsedTimeStamp;
  int UsedCount = 0;

  // Stamp and count are settled separately: 3 uses here and 5 there give 5, whichever stamp is
  // later.
  void Merge(const NeighborHelpData& other);
  void FixDateTimes() { FixStamp(LastUsedTimeStamp); }
  void MoveWindowsBack(TimeSpan span) { MoveStampBack(LastUsedTimeStamp, span); }
  PELLMAR_FIELDS(LastUsedTimeStamp, UsedCount)
};

}  // namespace Pellmar::Save
