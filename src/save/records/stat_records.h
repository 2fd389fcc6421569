#pragma once

#include "save/records/record.h"
#include "types/level_key.h"

namespace Pellmar::Save {

struct ProfileStatSaveData {
  int NameChangedCount = 0;
  int AvatarChangedCount = 0;

  void Merge(const ProfileStatSaveData& other);
  PELLMAR_FIELDS(NameChangedCount, AvatarChangedCount)
};

/// The levels that were won in a row with one number of lives.
struct StreakAtHeart {
  int HeartNumber = 0;
  int LevelsCompleted = 0;

  PELLMAR_FIELDS(HeartNumber, LevelsCompleted)
};

struct LevelAttemptPair {
  std::string Key;
  int Value = 0;

  static std::string KeyOf(const LevelKey& level) { return fmt::format("{}_{}", level.PackID, level.LevelID); }

  PELLMAR_FIELDS(Key, Value)
};

/// What the skill estimate and the first-try reward go by.
struct PlayerStatSaveData {
  /// Since the last win; a launch clears it.
  int LivesLost = 0;
  int TotalLivesLost = 0;
  int Streak = 0;
  Save::StreakAtHeart StreakAtHeart;
  StableList<LevelAttemptPair> Attempts;
  int TotalFailedAttempts = 0;

  /// Adds the pair's value to its level's count.
  void SetAttempt(const LevelAttemptPair& attempt);
  int GetAttemptsForLevel(const LevelKey& level) const;
  int TotalAttempts() const { return SumOf(Attempts, &LevelAttemptPair::Value); }

  void Merge(const PlayerStatSaveData& other, bool cloud_newer);
  void WriteTotals(Data& stored) const { stored.Set("TotalAttempts", TotalAttempts()); }
  PELLMAR_FIELDS(LivesLost, TotalLivesLost, Streak, StreakAtHeart, Attempts, TotalFailedAttempts)
};

}  // namespace Pellmar::Save
