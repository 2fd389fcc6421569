#include "core/time/rotune.h"

#include <cmath>

#include "core/time/time_extensions.h"

namespace CorvaneFramework::Rotune {
namespace {

/// More than the calendar holds, and still a safe integer.
constexpr float TooManyMonths = 200'000;

/// Steps of a fixed length that can be taken in one go while `date` is still before `now`. Without this, a tiny period
/// from a remote config would take hours to step through.
TimeSpan WholePeriodsBefore(const CycleValue& cycle, DateTime date, DateTime now, int& count) {
  const bool fixed_length = cycle.CycleType == TimeType::Hour || cycle.CycleType == TimeType::Day;
  if (!fixed_length || date >= now || !cycle.Advances(date)) return {};
  const int64_t period = (cycle.AddTo(date) - date).Ticks();
  const int64_t steps = ((now - date).Ticks() - 1) / period;
  count += static_cast<int>(std::min<int64_t>(steps, std::numeric_limits<int>::max() / 2));
  return TimeSpan::FromTicks(steps * period);
}

}  // namespace

DateTime CycleValue::AddTo(DateTime date) const {
  const int whole = std::abs(Value) < TooManyMonths ? static_cast<int>(Value) : 0;
  try {
    if (CycleType == TimeType::Hour) return date.AddHours(Value);
    if (CycleType == TimeType::Day) return date.AddDays(Value);
    if (CycleType == TimeType::Month) return date.AddMonths(whole);
    return CycleType == TimeType::Year ? date.AddYears(whole) : date;
  } catch (const std::out_of_range&) {
    return date;
  }
}

CycleWindow RotuneExtentsions::TryGetCycle(const MultiCycle& cycle, DateTime first_cycle_start) {
  const DateTime now = WallClock::UtcNow();
  CycleWindow window{.Start = first_cycle_start, .End = cycle.Duration.AddTo(first_cycle_start)};
  const TimeSpan leap = WholePeriodsBefore(cycle.Cycle, window.End, now, window.Count);
  window.Start += leap;
  window.End += leap;
  while (window.End < now && cycle.Cycle.Advances(window.End)) {
    ++window.Count;
    window.Start = cycle.Cycle.AddTo(window.Start);
    window.End = cycle.Cycle.AddTo(window.End);
  }
  window.IsOpen = TimeExtensions::Within(now, window.Start, window.End);
  return window;
}

DateTime RotuneExtentsions::TryGetCycle(const SimpleCycle& cycle, DateTime cycle_start) {
  return TryGetCycle(MultiCycle{.Cycle = cycle.Cycle, .Duration = {}}, cycle_start).End;
}

}  // namespace CorvaneFramework::Rotune
