#include "engine/time/alarm.h"

#include <algorithm>
#include <vector>

#include "engine/core/frame.h"
#include "engine/time/wall_clock.h"

namespace Pellmar::Engine::WallClock {
namespace {

/// Every alarm that is set, and the earliest of their moments, so that a frame with none due costs one comparison.
std::vector<Alarm*> set_alarms;
DateTime earliest = DateTime::MaxValue();

void FindEarliest() {
  earliest = DateTime::MaxValue();
  for (const Alarm* alarm : set_alarms) earliest = std::min(earliest, alarm->When());
}

const FrameHook ForgetAlarms(Phase::Reset, [] {
  for (Alarm* alarm : std::vector(set_alarms)) alarm->Cancel();
});

}  // namespace

DateTime NextSecondOf(TimeSpan left) {
  const int64_t whole = std::max<int64_t>(left.Ticks(), 0) / TimeSpan::TicksPerSecond * TimeSpan::TicksPerSecond;
  return UtcNow() + TimeSpan::FromTicks(std::max<int64_t>(left.Ticks() - whole, 0) + 1);
}

void Alarm::Set(DateTime when, Action action) {
  if (!IsSet()) set_alarms.push_back(this);
  when_ = when;
  action_ = std::move(action);
  earliest = std::min(earliest, when);
}

void Alarm::Cancel() {
  if (!IsSet()) return;
  action_ = nullptr;
  std::erase(set_alarms, this);
  if (when_ == earliest) FindEarliest();
}

void Alarm::RingDue(bool clock_set) {
  const DateTime now = UtcNow();
  if (!clock_set && now < earliest) return;
  std::vector<Alarm*> due;
  for (Alarm* alarm : set_alarms)
    if (clock_set || alarm->when_ <= now) due.push_back(alarm);
  for (Alarm* alarm : due) {
    // An earlier call may have cancelled, moved or ended this one.
    if (std::ranges::find(set_alarms, alarm) == set_alarms.end() || (!clock_set && alarm->when_ > now)) continue;
    const Action action = alarm->action_;
    alarm->Cancel();
    Guarded(action);
  }
}

}  // namespace Pellmar::Engine::WallClock
