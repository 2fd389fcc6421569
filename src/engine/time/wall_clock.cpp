#include "engine/time/wall_clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/clock.h"
#include "engine/core/frame.h"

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

DateTime SystemNow() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
  const auto since_epoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::UnixEpoch() + TimeSpan::FromTicks(since_epoch.count());
}

/// A quit sets real time back to 0, and the simulated date must not go back with it.
const FrameHook OutliveRealTime(Phase::Reset, [] { state.RealTimeAtStart -= Clock::RealTime(); });

std::optional<DateTime> last_seen;

const FrameHook WatchForSetBack(Phase::Input, [] {
  const DateTime now = UtcNow();
  const std::optional<DateTime> before = std::exchange(last_seen, now);
  if (before && *before - now >= LeastSetBack) OnSetBack().Raise(*before - now);
});
const FrameHook ForgetLastSeen(Phase::Reset, [] { last_seen.reset(); });

}  // namespace

DateTime UtcNow() {
  // The game reckons years ahead and back of today, which near the ends of the calendar would leave it; a clock set
  // that far reads as the nearest of these.
  static const DateTime earliest(FirstYear, 1, 1);
  static const DateTime latest(LastYear, 12, 31);
  const DateTime now =
      state.SimulatedStart
          ? state.SimulatedStart->AddClamped(TimeSpan::FromSeconds(Clock::RealTime() - state.RealTimeAtStart))
          : SystemNow();
  return std::clamp(now.AddClamped(state.Skipped), earliest, latest);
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
  state.SimulatedOffset = utc_offset;
}

void Reset() {
  state = {};
  tzset();
}

}  // namespace Pellmar::Engine::WallClock
