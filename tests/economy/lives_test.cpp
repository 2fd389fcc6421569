/*
 * Checks the lives counter against a wall clock that the tests move themselves. Lives are lost,
 * sunk or granted through Lives(), then time is skipped or an absence is played out, and counts,
 * countdowns and reported events are compared. The expected numbers rest on a maximum of five
 * lives and a full count at the start.
 */
#include "support/economy_test.h"

namespace Pellmar::Gameplay {
namespace {

class LivesTest : public Testing::EconomyTest {
 protected:
  static double SecondsToNextLife() { return Lives().GetTimeUntilFreeLife().TotalSeconds(); }
  // The clock moves in one leap; the frames after it let the system notice, so refills and
  // expiries have happened by the next check.
  static void Pass(double seconds) {
    WallClock::Skip(TimeSpan::FromSeconds(seconds));
    RunFrames();
  }
};

TEST_F(LivesTest, TheClockStartsWithTheFirstLossAndKeepsItsPhaseAcrossARestart) {
  const double period = Config<LivesSystemConfigs>().FreeLifeSeconds;
  ASSERT_GT(period, 100);
  Pass(500);
  Lives().LoseLife();
  EXPECT_EQ(SecondsToNextLife(), period);
  Pass(40);
  Lives().SinkLives(9);
  EXPECT_EQ(Lives().Lives(), 0);
  // Four lives were left, so sinking nine stops at zero. The running period is 40 seconds old, and
  // the other four lives need a whole period each.
  EXPECT_NEAR(Lives().GetTimeUntilRefill().TotalSeconds(), period - 40 + 4 * period, 0.1);

  // The first life takes period - 40 and two more take two periods, which leaves half a period on
  // the clock with three lives.
  ComeBackAfter(TimeSpan::FromSeconds(period - 40 + 2.5 * period));
  RunFrames();
  EXPECT_EQ(Lives().Lives(), 3);
  EXPECT_NEAR(SecondsToNextLife(), period / 2, 1.1);
  EXPECT_EQ(Lives().LostLives(), 0);

  Lives().GainLives(1);
  EXPECT_NEAR(SecondsToNextLife(), period / 2, 1.1) << "a gift leaves the running clock alone";
  // This is 7,776,000,000 seconds, more than 32 bits can hold, and the count must still stop at
  // five.
  Pass(TimeSpan::FromDays(90'000).TotalSeconds());
  EXPECT_EQ(Lives().Lives(), 5);
}

TEST_F(LivesTest, TheRefillIsToldOnceASecondAndItsLifeComesAtItsMomentWithNothingElseHappening) {
  Lives().LoseLife();
  int told = 0;
  LivesSystemController::OnLivesTimerUpdate.Subscribe(Lives(), [&told] { ++told; });
  RunSeconds(10);
  EXPECT_NEAR(told, 10, 1);
  // Half a second remains: 0.4 s is too early, and the next 0.2 s crosses the moment.
  WallClock::Skip(TimeSpan::FromSeconds(SecondsToNextLife() - 0.5));
  RunSeconds(0.4);
  EXPECT_EQ(Lives().Lives(), Lives().MaxLives() - 1);
  RunSeconds(0.2);
  EXPECT_EQ(Lives().Lives(), Lives().MaxLives());
  told = 0;
  RunSeconds(5);
  EXPECT_EQ(told, 0) << "nothing counts down while the lives are full";
}

TEST_F(LivesTest, UnlimitedLivesAddUpCostNothingAndExpireOnce) {
  int expired = 0;
  LivesSystemController::OnInfiniteExpired.Subscribe(Lives(), [&] { ++expired; });
  Lives().GainInfinte(TimeSpan::FromMinutes(15));
  Pass(5 * 60);
  Lives().GainInfinte(TimeSpan::FromMinutes(30));
  // 15 - 5 + 30 = 40: a second grant extends the running window instead of replacing it.
  EXPECT_NEAR(Lives().GetTimeUnitilInfiniteExpire().TotalMinutes(), 40, 0.01);
  Lives().LoseLife();
  EXPECT_EQ(Lives().Lives(), 5);
  // The loss is reported although the unlimited window kept the count at five.
  EXPECT_EQ(Reported("lives_lost"), 1);

  Pass(40 * 60);
  Pass(1);
  EXPECT_EQ(expired, 1);
  Lives().LoseLife();
  EXPECT_EQ(Lives().Lives(), 4);
}

TEST_F(LivesTest, AClockSetBackAYearStretchesNoWindow) {
  const TimeSpan year = TimeSpan::FromDays(365);
  const struct {
    bool WhileRunning;
    double GrantedDuringTheGap;
    double MinutesLeft;
  } cases[] = {{true, 0, 20}, {true, 15, 35}, {false, 0, 20}, {false, 15, 35}};
  // Ten of the 30 minutes are used before the clock goes back, so 20 remain, or 35 with the later
  // grant of 15.
  for (const auto& [while_running, granted, minutes_left] : cases) {
    SCOPED_TRACE(testing::Message() << while_running << " " << granted);
    ComeBackAfter(TimeSpan::FromDays(400));
    Lives().LoseLife();
    Lives().GainInfinte(TimeSpan::FromMinutes(30));
    Pass(10 * 60);
    if (while_running) Pass(-year.TotalSeconds());
    if (!while_running) ComeBackAfter(-year);
    if (granted > 0) Lives().GainInfinte(TimeSpan::FromMinutes(granted));

    EXPECT_NEAR(Lives().GetTimeUnitilInfiniteExpire().TotalMinutes(), minutes_left, 0.1);
    EXPECT_LE(Lives().GetTimeUntilFreeLife(), Lives().FreeLivesTime());
    EXPECT_LE(Saved().InfiniteLivesTime(), TimeSpan::FromMinutes(45));
    Pass(minutes_left * 60 + 1);
    EXPECT_FALSE(Lives().Infinite());
  }
}

TEST_F(LivesTest, TheExtraMaximumAndTheDaysLosses) {
  Lives().AddExtaMaxLives(3);
  Lives().GainLives(9);
  // Nine gained lives stop at 5 + 3 = 8, so two sunk leave six. Dropping the extra maximum trims
  // that to five without counting as a loss.
  Lives().SinkLives(2);
  EXPECT_EQ(Lives().Lives(), 6);
  Lives().ResetExtraMaxLives();
  EXPECT_EQ(Lives().Lives(), 5);
  EXPECT_EQ(Lives().LostLives(), 2);

  Pass(24 * 3600);
  Lives().LoseLife();
  EXPECT_EQ(Lives().LostLives(), 1);
}

TEST_F(LivesTest, APeriodOfZeroRefillsNothing) {
  Config<LivesSystemConfigs>().FreeLifeSeconds = 0;
  Lives().Initialize();
  Lives().LoseLife();
  Pass(100);
  EXPECT_EQ(Lives().Lives(), 4);
}

}  // namespace
}  // namespace Pellmar::Gameplay
