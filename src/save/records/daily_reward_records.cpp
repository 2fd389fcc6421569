/*
 * Merges incoming copies of the prize, starter pack, daily package and neighbour help records into
 * the live ones, mostly letting the later date stamp win, and rewrites the prize's two stamps in
 * invariant form.
 */
#include "save/records/daily_reward_records.h"

namespace Pellmar::Save {

void PrizeSaveData::Merge(const PrizeSaveData& other) {
  PrizeType = other.PrizeType;
  if (TakeLaterStamp(LastPrizeGainedTimestamp, other.LastPrizeGainedTimestamp)) {
    LastPrizeClaimedTimestamp = other.LastPrizeClaimedTimestamp;
  }
  // Matters only when the live gain was kept: after a take the two claims are already equal. A
  // later claim from the other save still counts this way.
  TakeLaterStamp(LastPrizeClaimedTimestamp, other.LastPrizeClaimedTimestamp);
}

void PrizeSaveData::FixDateTimes() {
  FixStamp(LastPrizeGainedTimestamp);
  FixStamp(LastPrizeClaimedTimestamp);
}

void StarterPackData::Merge(const StarterPackData& other) {
  TakeLaterStamp(StarterPackNotCollectedTimeStamp, other.StarterPackNotCollectedTimeStamp);
  StarterPackState = other.StarterPackState;
}

void DailyPackagesSaveData::Merge(const DailyPackagesSaveData& other) {
  if (IsLaterStamp(other.LastDailyPackTimestamp, LastDailyPackTimestamp)) *this = other;
}

void NeighborHelpData::Merge(const NeighborHelpData& other) {
  TakeLaterStamp(LastUsedTimeStamp, other.LastUsedTimeStamp);
  TakeLarger(UsedCount, other.UsedCount);
}

}  // namespace Pellmar::Save
