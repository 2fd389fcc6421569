/*
 * Merges, clamps and time-shifts the stored lives, currencies and golden pig. Counters of lives
 * take the larger side, while currency values and pig coins follow the incoming save only when the
 * cloud is newer. Each ClampStoredValues returns whether it changed anything.
 */
#include "save/records/resource_records.h"

namespace Pellmar::Save {

void LivesSaveData::Merge(const LivesSaveData& other) {
  TakeLarger(Lives, other.Lives);
  TakeLarger(ExtraMaxLives, other.ExtraMaxLives);
  TakeLarger(LostLives, other.LostLives);
  TakeLarger(LifeAdsWatched, other.LifeAdsWatched);
  // A player who has never regained a life may still have claimed the prize.
  const bool has_gained_life = IsLaterStamp(LastLiveGainedTimestamp, "");
  // When the incoming gain is later, its claim comes along, so both stamps stem from one save.
  // Otherwise a player who has a live gain keeps the live claim too.
  if (TakeLaterStamp(LastLiveGainedTimestamp, other.LastLiveGainedTimestamp)) {
    LastLiveClaimedTimestamp = other.LastLiveClaimedTimestamp;
  } else if (!has_gained_life) {
    TakeLaterStamp(LastLiveClaimedTimestamp, other.LastLiveClaimedTimestamp);
  }
  // A length means nothing without its start, so the two are taken together: a later window of
  // 1800 seconds replaces an earlier one of 3600.
  if (TakeLaterStamp(InfinteLivesStartTimeStamp, other.InfinteLivesStartTimeStamp)) {
    InfiniteLivesTime = other.InfiniteLivesTime;
  }
}

void LivesSaveData::FixDateTimes() {
  FixStamp(LastLiveGainedTimestamp);
  FixStamp(LastLiveClaimedTimestamp);
  FixStamp(InfinteLivesStartTimeStamp);
}

void LivesSaveData::MoveWindowsBack(TimeSpan span) {
  MoveStampBack(LastLiveGainedTimestamp, span);
  MoveStampBack(LastLiveClaimedTimestamp, span);
  MoveStampBack(InfinteLivesStartTimeStamp, span);
}

bool LivesSaveData::ClampStoredValues() {
  // -1 stands for lives never stored, which a launch fills up.
  bool clamped = RaiseTo(Lives, -1);
  // With |= every count is still raised after an earlier one was; a short-circuiting || would skip
  // the rest.
  for (int* count : {&ExtraMaxLives, &LostLives, &LifeAdsWatched}) clamped |= RaiseTo(*count, 0);
  return clamped;
}

bool EconomySaveData::ClampStoredValues() {
  // An entry of a currency that the game has not was never stored by it.
  const std::vector<Currency> known = EnumValues<Currency>();
  bool clamped = std::erase_if(Currencies, [&](const CurrencyData& currency) {
                   return std::ranges::find(known, currency.Type) == known.end();
                 }) > 0;
  // Runs on the entries that the erase left: a value of -5 becomes 0 and makes the result true.
  for (CurrencyData& currency : Currencies) clamped |= RaiseTo(currency.Value, 0);
  return clamped;
}

void EconomySaveData::Merge(const EconomySaveData& other, bool cloud_newer) {
  for (const CurrencyData& currency : other.Currencies) {
    SetCurrency(currency.Type, cloud_newer ? currency.Value : GetCurrency(currency.Type));
  }
  // An incoming save without any currencies leaves the claim stamp alone as well.
  if (!other.Currencies.empty()) TakeLaterStamp(LastCoinClaimedTimestamp, other.LastCoinClaimedTimestamp);
}

bool ComboPigSaveData::ClampStoredValues() {
  bool clamped = RaiseTo(GoldenPigCoins, 0);
  clamped |= RaiseTo(GoldenPigFilledCount, 0);
  return clamped;
}

void ComboPigSaveData::Merge(const ComboPigSaveData& other, bool cloud_newer) {
  // Coins and filled count change together, so the pair always comes from one save.
  if (cloud_newer) {
    GoldenPigCoins = other.GoldenPigCoins;
    GoldenPigFilledCount = other.GoldenPigFilledCount;
  }
  // Neither line below depends on which save is newer: the flag stays on once either side has set
  // it, and the later unlock wins.
  GoldenPigFTUE |= other.GoldenPigFTUE;
  TakeLaterStamp(LastGoldenPigUnlock, other.LastGoldenPigUnlock);
}

}  // namespace Pellmar::Save
