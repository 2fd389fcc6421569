/*
 * Keeps the dates of a player's claims, lives, packs and offers twice: parsed in a cache member,
 * and as text in the cloud save. Getters go through Recall, which parses the text only while the
 * cache is empty. All but one of them store a default through their own setter when no date is
 * found, so a first read can change the save. Setters go through Remember, which updates both
 * copies. The coin, life, prize and package setters first work out a streak from the dates still
 * in the caches, so that step has to precede Remember.
 */
#include "core/time/time_extensions.h"
#include "save/cloud_save_data.h"
#include "save/player_save.h"

namespace Pellmar::Save {
namespace {

/// Fills an empty cache from the stored text; false when there is no date in either.
bool Recall(DateTime& cache, const std::string& stored) {
  // A filled cache wins over the text, so a change made to the text alone goes unseen while the
  // cache holds a date.
  if (!cache.IsZero()) return true;
  const std::optional<DateTime> date = TimeExtensions::TryParseDateTime(stored);
  // When the parse fails the cache stays zero, and the next call tries the text again.
  cache = date.value_or(DateTime());
  return date.has_value();
}

// Both copies must change together: with only the text written, Recall would go on returning the
// old cached date.
void Remember(DateTime value, DateTime& cache, std::string& stored) {
  cache = value;
  stored = TimeExtensions::ToStringInvariant(value);
}

/// Far enough back for every prize to be due.
DateTime LongAgo() {
  return WallClock::UtcNow().AddDays(-30);
}

}  // namespace

// Must run before the new claim is remembered, while the caches hold the previous claim days.
// Otherwise a claim made now would already read as today and the streak would not move. The caches
// are read without Recall, so one that is not filled yet counts as a zero date.
void PlayerSave::UpdateDailyPrizeClaimStreak() {
  // The random prize's own claim day takes no part.
  const DateTime coin_day = CachedLastCoinClaimedTimestamp.Date();
  const DateTime life_day = CachedLastLifeClaimedTimestamp.Date();
  const DateTime today = WallClock::UtcNow().Date();
  const DateTime yesterday = today.AddDays(-1);
  // A coin or life claimed earlier today has already been counted, so further claims that day
  // leave the streak alone.
  if (coin_day == today || life_day == today) return;
  // One of the two is enough. With a coin claimed yesterday, a life three days ago and a streak of
  // 4, the streak becomes 5; with both three days ago it restarts at 1. If one day lies in the
  // future and the other is older than yesterday, neither branch runs and the streak stays.
  if (coin_day == yesterday || life_day == yesterday) {
    SetDailyPrizeClaimStreak(DailyPrizeClaimStreak() + 1);
  } else if (coin_day < yesterday && life_day < yesterday) {
    SetDailyPrizeClaimStreak(1);
  }
}

DateTime PlayerSave::LastGainedLifeTime() {
  if (!Recall(CachedLastLifeGainedTimestamp, CloudView().LivesSaveData.LastLiveGainedTimestamp)) {
    // Storing the moment makes later reads return the same time instead of a moving "now".
    SetLastGainedLifeTime(WallClock::UtcNow());
  }
  return CachedLastLifeGainedTimestamp;
}

void PlayerSave::SetLastGainedLifeTime(DateTime value) {
  Remember(value, CachedLastLifeGainedTimestamp, ChangeCloud<&CloudSaveData::LivesSaveData>().LastLiveGainedTimestamp);
}

DateTime PlayerSave::InfiniteLivesStartTime() {
  // The result is ignored on purpose of the return value: with no start on record the caller gets
  // a zero date, and nothing is written.
  Recall(CachedStartInfinteLives, CloudView().LivesSaveData.InfinteLivesStartTimeStamp);
  return CachedStartInfinteLives;
}

void PlayerSave::SetInfiniteLivesStartTime(DateTime value) {
  Remember(value, CachedStartInfinteLives, ChangeCloud<&CloudSaveData::LivesSaveData>().InfinteLivesStartTimeStamp);
}

DateTime PlayerSave::LastClaimedLifeTime() {
  if (!Recall(CachedLastLifeClaimedTimestamp, CloudView().LivesSaveData.LastLiveClaimedTimestamp)) {
    // The default passes through the setter, so it also runs the streak update.
    SetLastClaimedLifeTime(LongAgo());
  }
  return CachedLastLifeClaimedTimestamp;
}

void PlayerSave::SetLastClaimedLifeTime(DateTime value) {
  UpdateDailyPrizeClaimStreak();
  Remember(value, CachedLastLifeClaimedTimestamp,
           ChangeCloud<&CloudSaveData::LivesSaveData>().LastLiveClaimedTimestamp);
}

DateTime PlayerSave::LastClaimedCoinTime() {
  if (!Recall(CachedLastCoinClaimedTimestamp, CloudView().EconomySaveData.LastCoinClaimedTimestamp)) {
    SetLastClaimedCoinTime(LongAgo());
  }
  return CachedLastCoinClaimedTimestamp;
}

void PlayerSave::SetLastClaimedCoinTime(DateTime value) {
  UpdateDailyPrizeClaimStreak();
  Remember(value, CachedLastCoinClaimedTimestamp,
           ChangeCloud<&CloudSaveData::EconomySaveData>().LastCoinClaimedTimestamp);
}

DateTime PlayerSave::LastClaimedPrizeTime() {
  if (!Recall(CachedLastPrizeClaimedTimestamp, CloudView().PrizeSaveData.LastPrizeClaimedTimestamp)) {
    SetLastClaimedPrizeTime(LongAgo());
  }
  return CachedLastPrizeClaimedTimestamp;
}

void PlayerSave::SetLastClaimedPrizeTime(DateTime value) {
  UpdateDailyPrizeClaimStreak();
  Remember(value, CachedLastPrizeClaimedTimestamp,
           ChangeCloud<&CloudSaveData::PrizeSaveData>().LastPrizeClaimedTimestamp);
}

DateTime PlayerSave::LastGoldenPigUnlock() {
  if (!Recall(CachedLastGoldenPigUnlock, CloudView().ComboPigSaveData.LastGoldenPigUnlock)) {
    SetLastGoldenPigUnlock(DateTime::MinValue());
  }
  return CachedLastGoldenPigUnlock;
}

void PlayerSave::SetLastGoldenPigUnlock(DateTime value) {
  Remember(value, CachedLastGoldenPigUnlock, ChangeCloud<&CloudSaveData::ComboPigSaveData>().LastGoldenPigUnlock);
}

DateTime PlayerSave::StarterPackOfferedTime() {
  if (!Recall(CachedStarterPackOfferedTime, CloudView().StarterPackData.StarterPackNotCollectedTimeStamp)) {
    SetStarterPackOfferedTime(WallClock::UtcNow());
  }
  return CachedStarterPackOfferedTime;
}

void PlayerSave::SetStarterPackOfferedTime(DateTime value) {
  Remember(value, CachedStarterPackOfferedTime,
           ChangeCloud<&CloudSaveData::StarterPackData>().StarterPackNotCollectedTimeStamp);
}

DateTime PlayerSave::LastGainedPackageDay() {
  if (!Recall(CachedLastDailyPackTimestamp, CloudView().DailyPackagesSaveData.LastDailyPackTimestamp)) {
    SetLastGainedPackageDay(WallClock::LocalToday().AddDays(-1));
  }
  return CachedLastDailyPackTimestamp;
}

void PlayerSave::SetLastGainedPackageDay(DateTime value) {
  const DateTime last_day = CachedLastDailyPackTimestamp.Date();
  // Package days follow the local calendar, whereas the prize streak counts UTC days.
  const DateTime today = WallClock::LocalToday();
  // With a streak of 3, a last day of June 9 and today June 10, the streak becomes 4; a last day
  // of June 7 gives 1. A second call on the same day skips this.
  if (last_day < today) SetDailyPackageClaimStreak(last_day == today.AddDays(-1) ? DailyPackageClaimStreak() + 1 : 1);
  Remember(value, CachedLastDailyPackTimestamp,
           ChangeCloud<&CloudSaveData::DailyPackagesSaveData>().LastDailyPackTimestamp);
}

DateTime PlayerSave::LastNeighborHelpUsedTime() {
  if (!Recall(CachedLastNeighborHelpUsed, CloudView().NeighborHelpData.LastUsedTimeStamp)) {
    SetLastNeighborHelpUsedTime(WallClock::UtcNow().AddDays(-1));
  }
  return CachedLastNeighborHelpUsed;
}

void PlayerSave::SetLastNeighborHelpUsedTime(DateTime value) {
  Remember(value, CachedLastNeighborHelpUsed, ChangeCloud<&CloudSaveData::NeighborHelpData>().LastUsedTimeStamp);
}

}  // namespace Pellmar::Save
