#pragma once

#include "engine/core/event.h"
#include "engine/time/date_time.h"

namespace Pellmar::Engine::WallClock {

/// The moment at which a countdown that now has `left` shows one whole second fewer, or passes zero.
DateTime NextSecondOf(TimeSpan left);

/// Calls back once, at the start of the first frame at which the calendar clock has reached a moment. Setting the
/// clock or the zone calls every alarm at the next frame, after `OnSetBack`, so that each works out its moment again.
/// Main thread only; a copy is not set.
class Alarm {
 public:
  Alarm() = default;
  Alarm(const Alarm& /*other*/) {}
  Alarm& operator=(const Alarm& /*other*/) {
    Cancel();
    return *this;
  }
  ~Alarm() { Cancel(); }

  /// Replaces the moment and the call of an alarm that was set.
  void Set(DateTime when, Action action);
  void Cancel();
  bool IsSet() const { return static_cast<bool>(action_); }
  DateTime When() const { return when_; }

  /// Once a frame, with whether the clock or the zone was set since the last.
  static void RingDue(bool clock_set);

 private:
  DateTime when_;
  Action action_;
};

}  // namespace Pellmar::Engine::WallClock
