/*
 * Keeps each power-up's stock, use count, day streak and unlimited-use window. The window's start
 * exists twice, as stored text and as a parsed DateTime, so code that moves the start in one form
 * updates or clears the other. SetPowerUpInfinite opens or lengthens a window; GetPowerUpInfinite
 * measures what is left and closes it at zero.
 */
#include "save/records/power_ups_save_data.h"

#include "core/time/time_extensions.h"

namespace Pellmar::Save {

using TimeExtensions::ToStringInvariant;
using TimeExtensions::TryParseDateTime;

namespace {

// Parses the text only while the cache is zero, and returns a reference so that callers can change
// the cached start in place. Text that does not parse leaves it zero, which callers treat as no
// window.
DateTime& InfiniteStart(PowerUpData& data) {
  DateTime& start = data.CachedInfiniteStartedTimeStamp;
  if (start.IsZero()) start = TryParseDateTime(data.InfiniteStartedTimeStamp).value_or(DateTime());
  return start;
}

}  // namespace

void PowerUpData::Merge(const PowerUpData& other) {
  Inventory = other.Inventory;
  TakeLarger(Uses, other.Uses);
  if (TakeLaterStamp(InfiniteStartedTimeStamp, other.InfiniteStartedTimeStamp)) {
    // The cache still holds the old start; clearing it makes the next look-up parse the text just
    // taken.
    CachedInfiniteStartedTimeStamp = {};
    InfiniteTime = other.InfiniteTime;
    Infinite = other.Infinite;
  }
  if (TakeLaterStamp(LastUsedTimeStamp, other.LastUsedTimeStamp)) DayStreak = other.DayStreak;
}

int PowerUpsSaveData::GetPowerUpIndex(PowerUpType type) {
  // Adds a missing entry first, so the search below always finds one.
  GetPowerUpData(type);
  return static_cast<int>(std::ranges::find(PowerUpsData, type, &PowerUpData::PowerUpType) - PowerUpsData.begin());
}

void PowerUpsSaveData::PowerUpUsed(PowerUpType type) {
  PowerUpData& data = GetPowerUpData(type);
  ++data.Uses;
  // The stamp is UTC, so it becomes local time before the date is cut; otherwise a use near
  // midnight could count for the wrong day.
  const DateTime last_day = TryParseDateTime(data.LastUsedTimeStamp).value_or(DateTime()).ToLocalTime().Date();
  const DateTime today = WallClock::LocalToday();
  // Each day counts once: with a streak of 4, a use today after one yesterday gives 5, and a
  // second use today leaves 5. A last use two or more days ago restarts it at 1.
  if (last_day < today) data.DayStreak = last_day == today.AddDays(-1) ? data.DayStreak + 1 : 1;
  data.LastUsedTimeStamp = ToStringInvariant(WallClock::UtcNow());
}

void PowerUpsSaveData::SetPowerUpInfinite(PowerUpType type, DateTime start_time, float minutes) {
  // Has to run before the fields are overwritten, since it reads the open window: 12 minutes left
  // and 30 new ones make 42, counted from start_time.
  if (TimeSpan left; GetPowerUpInfinite(type, left)) minutes += static_cast<float>(left.TotalMinutes());
  PowerUpData& data = GetPowerUpData(type);
  data.InfiniteTime = minutes;
  data.CachedInfiniteStartedTimeStamp = start_time;
  data.InfiniteStartedTimeStamp = ToStringInvariant(start_time);
  data.Infinite = minutes > 0;
}

bool PowerUpsSaveData::GetPowerUpInfinite(PowerUpType type, TimeSpan& remaining_time) {
  PowerUpData& data = GetPowerUpData(type);
  remaining_time = {};
  if (!data.Infinite) return false;
  DateTime& start = InfiniteStart(data);
  if (start.IsZero()) return false;

  // On true the text is rewritten from the cached start, so both forms keep naming the same
  // moment.
  if (WallClock::HoldToNow(start)) data.InfiniteStartedTimeStamp = ToStringInvariant(start);
  const TimeSpan length = StoredSpan(data.InfiniteTime, TimeSpan::FromMinutes(1));
  remaining_time = WallClock::TimeLeft(start + length, length);
  data.Infinite = remaining_time > TimeSpan::Zero();
  return data.Infinite;
}

void PowerUpsSaveData::MoveInfiniteStartsBack(TimeSpan back) {
  for (PowerUpData& data : PowerUpsData) {
    DateTime& start = InfiniteStart(data);
    // A closed window, or one without a readable start, has no time left to preserve.
    if (!data.Infinite || start.IsZero()) continue;
    start = start.AddClamped(-back);
    data.InfiniteStartedTimeStamp = ToStringInvariant(start);
  }
}

void PowerUpsSaveData::Merge(const PowerUpsSaveData& other) {
  for (const PowerUpData& data : other.PowerUpsData) GetPowerUpData(data.PowerUpType).Merge(data);
}

void PowerUpsSaveData::FixDateTimes() {
  for (PowerUpData& data : PowerUpsData) {
    FixStamp(data.LastUsedTimeStamp);
    FixStamp(data.InfiniteStartedTimeStamp);
  }
}

bool PowerUpsSaveData::ClampStoredValues() {
  bool clamped = false;
  for (PowerUpData& data : PowerUpsData) clamped |= RaiseTo(data.Inventory, 0);
  return clamped;
}

void PowerUpsSaveData::WriteTotals(Data& stored) const {
  stored.Set("NumPowerUps", NumPowerUps());
  stored.Set("TotalAvailablePowerups", TotalAvailablePowerups());
}

}  // namespace Pellmar::Save
