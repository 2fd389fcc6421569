/*
 * Advances the shopping run by a round and merges it with another copy.
 */
#include "save/records/shopping_run_save_data.h"

namespace Pellmar::Save {

void ShoppingRunSaveData::SetRoundComplete() {
  ++CurrentRound;
  ++RoundStreak;
}

void ShoppingRunSaveData::Merge(const ShoppingRunSaveData& other, bool cloud_newer) {
  // Round and contest move together, so a round is not paired with the other side's contest.
  if (cloud_newer) {
    CurrentRound = other.CurrentRound;
    CurrentContestID = other.CurrentContestID;
  }
  RoundStarted |= other.RoundStarted;
  Unlocked |= other.Unlocked;
  TakeLarger(RoundAttempts, other.RoundAttempts);
  TakeLarger(RoundStreak, other.RoundStreak);
}

}  // namespace Pellmar::Save
