#include "engine/time/wall_clock.h"

#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

using WallClockTest = EngineTest;

TEST_F(WallClockTest, ASimulatedDateFollowsRealTimeAndSkipsBothWays) {
  const DateTime start(2030, 5, 5, 23, 59, 58);
  RunSeconds(1);
  WallClock::Simulate(start);
  Clock::SetTimeScale(0);
  RunSeconds(3);
  EXPECT_EQ(WallClock::UtcNow(), DateTime(2030, 5, 6, 0, 0, 1));

  WallClock::Skip(TimeSpan::FromDays(-2));
  App::Quit();
  EXPECT_EQ(WallClock::UtcNow(), DateTime(2030, 5, 4, 0, 0, 1));
  EXPECT_THROW(WallClock::Skip(TimeSpan::FromDays(-1e6)), std::out_of_range);

  WallClock::SimulateZone(TimeSpan::FromHours(-5));
  EXPECT_EQ(WallClock::LocalToday(), DateTime(2030, 5, 3));
}

TEST_F(WallClockTest, AClockBeyondTheReckonedYearsReadsAsTheSameDateNearerAndGoesOn) {
  struct Case {
    DateTime Set;
    DateTime Read;
  };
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

}  // namespace
}  // namespace Pellmar::Testing
