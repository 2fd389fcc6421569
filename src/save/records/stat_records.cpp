/*
 * Keeps the play statistics: adds up attempts by level and merges two copies, mostly by the larger
 * number.
 */
#include "save/records/stat_records.h"

#include <unordered_map>

namespace Pellmar::Save {

void ProfileStatSaveData::Merge(const ProfileStatSaveData& other) {
  TakeLarger(NameChangedCount, other.NameChangedCount);
  TakeLarger(AvatarChangedCount, other.AvatarChangedCount);
}

void PlayerStatSaveData::SetAttempt(const LevelAttemptPair& attempt) {
  FindOrAddEntry(Attempts, &LevelAttemptPair::Key, attempt.Key).Value += attempt.Value;
}

int PlayerStatSaveData::GetAttemptsForLevel(const LevelKey& level) const {
  // A plain lookup, so asking about a level never tried adds no entry.
  const LevelAttemptPair* attempt = FindEntry(Attempts, &LevelAttemptPair::Key, LevelAttemptPair::KeyOf(level));
  return attempt != nullptr ? attempt->Value : 0;
}

void PlayerStatSaveData::Merge(const PlayerStatSaveData& other, bool cloud_newer) {
  // The smaller count wins here, because a win sets it back: with 0 on one side and 3 on the
  // other, the larger would bring cleared losses back.
  LivesLost = std::min(LivesLost, other.LivesLost);
  TakeLarger(TotalLivesLost, other.TotalLivesLost);
  TakeLarger(Streak, other.Streak);
  TakeLarger(TotalFailedAttempts, other.TotalFailedAttempts);
  if (cloud_newer) {
    Streak = other.Streak;
    StreakAtHeart = other.StreakAtHeart;
  }
  // Levels won are comparable only at the same number of lives. After a newer copy was taken
  // above, both sides are equal and this changes nothing.
  if (StreakAtHeart.HeartNumber == other.StreakAtHeart.HeartNumber) {
    TakeLarger(StreakAtHeart.LevelsCompleted, other.StreakAtHeart.LevelsCompleted);
  }
  // A pair for every level ever played: looked up by key, a record of years merges in a moment.
  std::unordered_map<std::string, LevelAttemptPair*> known;
  // The map points into `Attempts` while the loop below appends to it, so the list must keep its
  // entries in place as it grows.
  for (LevelAttemptPair& attempt : Attempts) known.try_emplace(attempt.Key, &attempt);
  for (const LevelAttemptPair& attempt : other.Attempts) {
    // A new key starts with a null pointer, which the next line must fill before it is used.
    auto [place, added] = known.try_emplace(attempt.Key);
    if (added) place->second = &Attempts.emplace_back(LevelAttemptPair{.Key = attempt.Key});
    TakeLarger(place->second->Value, attempt.Value);
  }
}

}  // namespace Pellmar::Save
