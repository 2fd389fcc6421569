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

}  // namespace
}  // namespace Pellmar::Testing
