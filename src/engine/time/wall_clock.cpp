#include "engine/time/wall_clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/time/alarm.h"

namespace Pellmar::Engine::WallClock {
namespace {

struct State {
  std::optional<DateTime> SimulatedStart;
  double RealTimeAtStart = 0;
  TimeSpan Skipped;
  std::optional<TimeSpan> SimulatedOffset;
};

State state;

constexpr int FirstYear = 1000;
constexpr int LastYear = 9000;
/// The Gregorian calendar repeats its dates and weekdays every 400 years.
constexpr int64_t CalendarTurnTicks = int64_t{146'097} * TimeSpan::TicksPerDay;

/// The instant `ticks` from the calendar's start, moved by whole turns of the calendar into the years that the game
/// reckons with.
DateTime WithinReckonedYears(int64_t ticks) {
  static const int64_t earliest = DateTime(FirstYear, 1, 1).Ticks();
  static const int64_t after_latest = DateTime(LastYear + 1, 1, 1).Ticks();
  if (ticks < earliest) ticks += ((earliest - ticks - 1) / CalendarTurnTicks + 1) * CalendarTurnTicks;
  if (ticks >= after_latest) ticks -= ((ticks - after_latest) / CalendarTurnTicks + 1) * CalendarTurnTicks;
  return DateTime::FromTicks(ticks);
}

DateTime SystemNow() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
  const auto since_epoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::UnixEpoch() + TimeSpan::FromTicks(since_epoch.count());
}

/// A quit sets real time back to 0, and the simulated date must not go back with it.
const FrameHook OutliveRealTime(Phase::Reset, [] { state.RealTimeAtStart -= Clock::RealTime(); });

std::optional<DateTime> last_seen;
/// Set by the clock or the zone being replaced, which moves every moment an alarm waits for.
bool clock_set = false;

const FrameHook WatchForSetBack(Phase::Input, [] {
  const DateTime now = UtcNow();
  const std::optional<DateTime> before = std::exchange(last_seen, now);
  const bool set_back = before && *before - now >= LeastSetBack;
  if (set_back) OnSetBack().Raise(*before - now);
  Alarm::RingDue(std::exchange(clock_set, false) || set_back);
});
const FrameHook ForgetLastSeen(Phase::Reset, [] { last_seen.reset(); });

}  // namespace

DateTime UtcNow() {
  // The game reckons years ahead and back of today, which near the ends of the calendar would leave it. A clock set
  // that far reads as the same date and weekday some turns of the calendar nearer, and goes on: one held at an end
  // would stand still, and a window that ends at that instant would end for good.
  const TimeSpan since_start = TimeSpan::FromSeconds(Clock::RealTime() - state.RealTimeAtStart);
  const int64_t now = state.SimulatedStart ? state.SimulatedStart->Ticks() + since_start.Ticks() : SystemNow().Ticks();
  return WithinReckonedYears(now + state.Skipped.Ticks());
}

DateTime LocalNow() {
  return UtcNow().ToLocalTime();
}

DateTime LocalToday() {
  return LocalNow().Date();
}

TimeSpan UtcOffset(DateTime utc) {
  if (state.SimulatedOffset) return *state.SimulatedOffset;
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return {};
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

Event<TimeSpan>& OnSetBack() {
  static Event<TimeSpan> event;
  return event;
}

TimeSpan TimeLeft(DateTime end, TimeSpan length) {
  return std::min(end - UtcNow(), length);
}

bool HoldToNow(DateTime& start) {
  const DateTime now = UtcNow();
  if (start <= now) return false;
  start = now;
  return true;
}

void Simulate(DateTime utc_now) {
  clock_set = true;
  state.SimulatedStart = utc_now;
  state.RealTimeAtStart = Clock::RealTime();
  state.Skipped = {};
}

void Skip(TimeSpan span) {
  // Fails here, rather than at every later reading, when the skip would leave the calendar.
  static_cast<void>(UtcNow() + span);
  state.Skipped += span;
}

void SimulateZone(TimeSpan utc_offset) {
  clock_set = true;
  state.SimulatedOffset = utc_offset;
}

void Reset() {
  clock_set = true;
  state = {};
  tzset();
}

}  // namespace Pellmar::Engine::WallClock
