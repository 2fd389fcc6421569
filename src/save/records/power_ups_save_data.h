#pragma once

#include "engine/time/date_time.h"
#include "save/records/record.h"
#include "types/power_up_type.h"

namespace Pellmar::Save {

struct PowerUpData {
  /// `InfiniteStartedTimeStamp`, parsed on first use; never merged.
  DateTime CachedInfiniteStartedTimeStamp;
  Pellmar::PowerUpType PowerUpType{};
  int Inventory = 0;
  /// The unlimited-use window: its minutes, its UTC start, and whether it is open.
  float InfiniteTime = 0;
  std::string InfiniteStartedTimeStamp;
  bool Infinite = false;
  int Uses = 0;
  /// Consecutive local days with a use.
  int DayStreak = 0;
  /// UTC.
  std::string LastUsedTimeStamp;

  void Merge(const PowerUpData& other);
  PELLMAR_FIELDS(CachedInfiniteStartedTimeStamp, PowerUpType, Inventory, InfiniteTime, InfiniteStartedTimeStamp,
                 Infinite, Uses, DayStreak, LastUsedTimeStamp)
};

/// A look-up by type creates a missing entry.
struct PowerUpsSaveData {
  StableList<PowerUpData> PowerUpsData;

  int GetPowerUpIndex(PowerUpType type);
  PowerUpData& GetPowerUpData(PowerUpType type) {
    return FindOrAddEntry(PowerUpsData, &PowerUpData::PowerUpType, type);
  }
  PowerUpData* GetPowerUpData(int index) { return EntryAt(PowerUpsData, index); }
  int NumPowerUps() const { return static_cast<int>(PowerUpsData.size()); }
  int TotalAvailablePowerups() const { return SumOf(PowerUpsData, &PowerUpData::Inventory); }

  void SetPowerUpData(PowerUpType type, int inventory) { GetPowerUpData(type).Inventory = inventory; }
  /// Counts a use and updates the day streak.
  void PowerUpUsed(PowerUpType type);

  /// Starts a window at `start_time` that lasts `minutes` and whatever is left of an open one.
  void SetPowerUpInfinite(PowerUpType type, DateTime start_time, float minutes);
  /// Whether a window is open; it closes one that has run out.
  bool GetPowerUpInfinite(PowerUpType type, TimeSpan& remaining_time);
  /// Moves the start of every open window back by `back`, so that each keeps the time it had left.
  void MoveInfiniteStartsBack(TimeSpan back);
  void MoveWindowsBack(TimeSpan span) { MoveInfiniteStartsBack(span); }

  void Merge(const PowerUpsSaveData& other);
  void FixDateTimes();
  bool ClampStoredValues();
  void WriteTotals(Data& stored) const;
  PELLMAR_FIELDS(PowerUpsData)
};

}  // namespace Pellmar::Save
