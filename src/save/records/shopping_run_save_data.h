/*
 * Keeps the player's place in the shopping run, with its contest and counters.
 */
#pragma once

#include "save/records/record.h"

namespace Pellmar::Save {

struct ShoppingRunSaveData {
  int CurrentRound = 0;
  int RoundAttempts = 0;
  int RoundStreak = 0;
  /// Empty outside a contest.
  std::string CurrentContestID;
  bool RoundStarted = false;
  bool Unlocked = false;

  // Leaves `RoundStarted` and `RoundAttempts` as they are; the caller deals with those.
  void SetRoundComplete();

  void Merge(const ShoppingRunSaveData& other, bool cloud_newer);
  PELLMAR_FIELDS(CurrentRound, RoundAttempts, RoundStreak, CurrentContestID, RoundStarted, Unlocked)
};

}  // namespace Pellmar::Save
