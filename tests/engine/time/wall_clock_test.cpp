/*
 * Checks the wall clock when it is simulated, skipped or set far outside ordinary years, and the
 * alarms and countdowns that hang on it. Tests set a date with Simulate, then move time by running
 * frames or by Skip, and compare UtcNow or the list of alarms that rang. An alarm is noticed only
 * when a frame runs, so each Skip is followed by one before the list is read.
 */
#include "engine/time/wall_clock.h"

#include "engine/time/alarm.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using WallClockTest = EngineTest;

TEST_F(WallClockTest, ASimulatedDateFollowsRealTimeAndSkipsBothWays) {
  const DateTime start(2030, 5, 5, 23, 59, 58);
  // This second passes before Simulate and must not be added to the simulated date.
  RunSeconds(1);
  WallClock::Simulate(start);
  // Game time stands still at scale 0, but the wall clock goes on: 23:59:58 plus 3 seconds is
  // 00:00:01 the next day.
  Clock::SetTimeScale(0);
  RunSeconds(3);
  EXPECT_EQ(WallClock::UtcNow(), DateTime(2030, 5, 6, 0, 0, 1));

  WallClock::Skip(TimeSpan::FromDays(-2));
  App::Quit();
  EXPECT_EQ(WallClock::UtcNow(), DateTime(2030, 5, 4, 0, 0, 1));
  EXPECT_THROW(WallClock::Skip(TimeSpan::FromDays(-1e6)), std::out_of_range);

  // Five hours before 00:00:01 on May 4 is still the evening of May 3.
  WallClock::SimulateZone(TimeSpan::FromHours(-5));
  EXPECT_EQ(WallClock::LocalToday(), DateTime(2030, 5, 3));
}

TEST_F(WallClockTest, AClockBeyondTheReckonedYearsReadsAsTheSameDateNearerAndGoesOn) {
  struct Case {
    DateTime Set;
    DateTime Read;
  };
  // Years move by whole 400-year cycles, each exactly 20871 weeks, so date and weekday both
  // survive. 9999 needs three cycles to come down to 8799, 9001 needs one, and 9000 stays.
  // Upwards, 999 needs one and year 1 needs three.
  for (const Case& clock : {
           Case{{9999, 12, 31, 23, 59, 0}, {8799, 12, 31, 23, 59, 0}},
           Case{{9001, 1, 1}, {8601, 1, 1}},
           Case{{9000, 12, 31}, {9000, 12, 31}},
           Case{{999, 6, 1, 10, 0, 0}, {1399, 6, 1, 10, 0, 0}},
           Case{{}, {1201, 1, 1}},
       }) {
    SCOPED_TRACE(clock.Set.ToString());
    WallClock::Simulate(clock.Set);
    EXPECT_EQ(WallClock::UtcNow(), clock.Read);
    EXPECT_EQ(WallClock::UtcNow().DayOfWeek(), clock.Set.DayOfWeek());
    // Past the last instant of the calendar too.
    RunSeconds(90);
    EXPECT_EQ(WallClock::UtcNow(), clock.Read.AddSeconds(90));
  }
}

TEST_F(WallClockTest, AnAlarmRingsOnceAtTheFirstFrameAtItsMomentAndEveryAlarmRingsWhenTheClockIsSetBack) {
  WallClock::Simulate(DateTime(2030, 5, 5, 12, 0, 0));
  RunFrames(1);
  std::vector<std::string> rung;
  // The name is copied into the callback because it must outlast this call. The list is held by
  // reference and has to outlive the alarms.
  const auto ring = [&rung](std::string name) { return [&rung, name] { rung.push_back(name); }; };
  WallClock::Alarm soon;
  WallClock::Alarm later;
  WallClock::Alarm cancelled;
  soon.Set(WallClock::UtcNow().AddSeconds(1), ring("soon"));
  later.Set(WallClock::UtcNow().AddSeconds(60), ring("later"));
  cancelled.Set(WallClock::UtcNow().AddSeconds(1), ring("cancelled"));
  cancelled.Cancel();
  {
    // An alarm destroyed before its moment must not ring, just like a cancelled one.
    WallClock::Alarm gone;
    gone.Set(WallClock::UtcNow().AddSeconds(1), ring("gone"));
  }
  RunSeconds(0.9);
  EXPECT_THAT(rung, IsEmpty());
  // 0.9 + 0.2 seconds takes the clock just past the one-second mark.
  RunSeconds(0.2);
  EXPECT_THAT(rung, ElementsAre("soon"));
  EXPECT_FALSE(soon.IsSet());
  RunSeconds(5);
  EXPECT_THAT(rung, ElementsAre("soon")) << "once";

  WallClock::Skip(TimeSpan::FromMinutes(5));
  RunFrames(1);
  EXPECT_THAT(rung, ElementsAre("soon", "later"));

  // Whatever was counted from a later clock is worked out again.
  later.Set(WallClock::UtcNow().AddDays(1), ring("again"));
  // The alarm is set a day ahead, yet turning the clock back makes it ring at the next frame, so
  // that its owner can reckon a new moment.
  WallClock::Skip(TimeSpan::FromMinutes(-5));
  RunFrames(1);
  EXPECT_THAT(rung, ElementsAre("soon", "later", "again"));
}

TEST_F(WallClockTest, ACountdownShowsOneSecondFewerJustAfterEachWholeSecond) {
  WallClock::Simulate(DateTime(2030, 5, 5, 12, 0, 0));
  const DateTime now = WallClock::UtcNow();
  const TimeSpan tick = TimeSpan::FromTicks(1);
  struct Case {
    TimeSpan Left;
    TimeSpan Until;
  };
  // With 2.5 seconds left, 2.0 remain after half a second and still show as 2; one tick later
  // 1.9999999 shows as 1. A countdown already past zero gets the very next tick. No frame runs in
  // the loop, so now stays the present.
  for (const Case& countdown : {
           Case{TimeSpan::FromSeconds(2.5), TimeSpan::FromSeconds(0.5) + tick},
           Case{TimeSpan::FromSeconds(3), tick},
           Case{TimeSpan::FromDays(2) + TimeSpan::FromSeconds(0.25), TimeSpan::FromSeconds(0.25) + tick},
           Case{TimeSpan::FromSeconds(0.75), TimeSpan::FromSeconds(0.75) + tick},
           Case{TimeSpan::FromSeconds(-4), tick},
       }) {
    SCOPED_TRACE(countdown.Left.TotalSeconds());
    EXPECT_EQ(WallClock::NextSecondOf(countdown.Left), now + countdown.Until);
  }
}

}  // namespace
}  // namespace Pellmar::Testing
