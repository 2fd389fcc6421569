#pragma once

#include "save/records/record.h"
#include "types/currency.h"

namespace Pellmar::Save {

struct LivesSaveData {
  std::string LastLiveGainedTimestamp;
  /// The last claim of the daily life prize.
  std::string LastLiveClaimedTimestamp;
  std::string InfinteLivesStartTimeStamp;  // Stored key: the spelling must stay.
  /// Seconds.
  float InfiniteLivesTime = 0;
  /// -1 until it is first set.
  int Lives = -1;
  int ExtraMaxLives = 0;
  int LostLives = 0;
  int LifeAdsWatched = 0;

  void Merge(const LivesSaveData& other);
  void FixDateTimes();
  bool ClampStoredValues();
  void MoveWindowsBack(TimeSpan span);
  PELLMAR_FIELDS(LastLiveGainedTimestamp, LastLiveClaimedTimestamp, InfinteLivesStartTimeStamp, InfiniteLivesTime,
                 Lives, ExtraMaxLives, LostLives, LifeAdsWatched)
};

struct CurrencyData {
  Currency Type = Currency::Coins;
  int Value = 0;

  PELLMAR_FIELDS(Type, Value)
};

struct EconomySaveData {
  /// The last claim of the daily coin prize.
  std::string LastCoinClaimedTimestamp;
  StableList<CurrencyData> Currencies;

  /// Both create a missing entry.
  int GetCurrency(Currency type) { return FindOrAddEntry(Currencies, &CurrencyData::Type, type).Value; }
  void SetCurrency(Currency type, int value) { FindOrAddEntry(Currencies, &CurrencyData::Type, type).Value = value; }

  void Merge(const EconomySaveData& other, bool cloud_newer);
  void FixDateTimes() { FixStamp(LastCoinClaimedTimestamp); }
  bool ClampStoredValues();
  void MoveWindowsBack(TimeSpan span) { MoveStampBack(LastCoinClaimedTimestamp, span); }
  PELLMAR_FIELDS(LastCoinClaimedTimestamp, Currencies)
};

/// The golden pig.
struct ComboPigSaveData {
  std::string LastGoldenPigUnlock;
  int GoldenPigCoins = 0;
  int GoldenPigFilledCount = 0;
  bool GoldenPigFTUE = false;

  void Merge(const ComboPigSaveData& other, bool cloud_newer);
  void FixDateTimes() { FixStamp(LastGoldenPigUnlock); }
  bool ClampStoredValues();
  void MoveWindowsBack(TimeSpan span) { MoveStampBack(LastGoldenPigUnlock, span); }
  PELLMAR_FIELDS(LastGoldenPigUnlock, GoldenPigCoins, GoldenPigFilledCount, GoldenPigFTUE)
};

}  // namespace Pellmar::Save
