/*
 * Moves a simulated clock forward and checks the streaks, dates and timed power-ups that the
 * player save derives from it. Streaks depend on the local calendar day and not on the hours
 * between two acts, so they are tried in several time zones. Relaunches in between show that the
 * values come back from the store.
 */
#include "core/time/time_extensions.h"
#include "save/records/power_ups_save_data.h"
#include "support/save_test.h"

namespace Pellmar::Testing {
namespace {

void SkipHours(double hours) {
  WallClock::Skip(TimeSpan::FromHours(hours));
}

/// Far enough east and west for the local day to differ from the UTC one for much of the time.
class SaveInZone : public SaveTest, public testing::WithParamInterface<int> {
 protected:
  SaveInZone() {
    // The zone has to be set first, because ToUniversalTime needs it to turn 01:00 local time into
    // the right UTC moment.
    WallClock::SimulateZone(TimeSpan::FromHours(GetParam()));
    WallClock::Simulate(DateTime(2027, 3, 1, 1).ToUniversalTime());
  }

  /// Acts at 01:00 and 23:00 of one local day, at 01:00 and 23:00 of the next two, and after a day's gap.
  static std::vector<int> Streaks(const std::function<int()>& act) {
    std::vector<int> streaks;
    // The acts fall at 01:00 and 23:00 on day 1, 01:00 on day 2, 23:00 on day 3 and 01:00 on day
    // 5. So 46 hours continue a streak, while 26 hours that skip day 4 break it: 1, 1, 2, 3, 1.
    for (const int hours : {0, 22, 2, 46, 26}) {
      SkipHours(hours);
      streaks.push_back(act());
    }
    return streaks;
  }
};
INSTANTIATE_TEST_SUITE_P(, SaveInZone, testing::Values(-8, 0, 10));

TEST_P(SaveInZone, APowerUpsStreakCountsLocalDays) {
  const auto use = [] {
    Saved().PowerUpsSave().PowerUpUsed(PowerUpType::Magnet);
    return Saved().PowerUpsSave().GetPowerUpData(PowerUpType::Magnet).DayStreak;
  };
  EXPECT_THAT(Streaks(use), testing::ElementsAre(1, 1, 2, 3, 1));
}

TEST_P(SaveInZone, ThePackageStreakCountsLocalDays) {
  const auto claim = [] {
    Saved().SetLastGainedPackageDay(WallClock::LocalToday());
    return Saved().DailyPackageClaimStreak();
  };
  EXPECT_THAT(Streaks(claim), testing::ElementsAre(1, 1, 2, 3, 1));
}

TEST_F(SaveTest, ThePrizeStreakCountsDaysWithACoinOrLifeClaim) {
  const auto claim_after = [](int hours, void (PlayerSave::*claim)(DateTime)) {
    SkipHours(hours);
    (Saved().*claim)(WallClock::UtcNow());
    return Saved().DailyPrizeClaimStreak();
  };
  EXPECT_EQ(claim_after(0, &PlayerSave::SetLastClaimedCoinTime), 1);
  EXPECT_EQ(claim_after(24, &PlayerSave::SetLastClaimedLifeTime), 2);
  EXPECT_EQ(claim_after(1, &PlayerSave::SetLastClaimedCoinTime), 2);
  EXPECT_EQ(claim_after(24, &PlayerSave::SetLastClaimedPrizeTime), 3);
  // A prize claim raises the count each time, even twice within an hour. It does not stand in for
  // a coin or life claim, so the next life claim, 49 hours after the last coin claim, starts again
  // at 1.
  EXPECT_EQ(claim_after(1, &PlayerSave::SetLastClaimedPrizeTime), 4);
  EXPECT_EQ(claim_after(24, &PlayerSave::SetLastClaimedLifeTime), 1);
}

TEST_F(SaveTest, ADateTakesItsFirstValueOnceAndKeepsItAcrossARestart) {
  const DateTime now = WallClock::UtcNow();
  const std::pair<DateTime (PlayerSave::*)(), DateTime> dates[] = {
      {&PlayerSave::LastClaimedLifeTime, now.AddDays(-30)},
      {&PlayerSave::LastClaimedPrizeTime, now.AddDays(-30)},
      {&PlayerSave::StarterPackOfferedTime, now},
      {&PlayerSave::LastNeighborHelpUsedTime, now.AddDays(-1)},
      {&PlayerSave::LastGainedPackageDay, DateTime(2027, 2, 28)},
      {&PlayerSave::LastGoldenPigUnlock, DateTime()},
      {&PlayerSave::InfiniteLivesStartTime, DateTime()},
  };
  // The second round runs 48 hours later and after a relaunch, yet expects values reckoned from
  // the first now.
  for (const int day : {0, 2}) {
    for (const auto& [read, first] : dates) EXPECT_EQ((Saved().*read)(), first);
    EXPECT_EQ(Saved().Day(), day);
    SkipHours(48);
    Relaunch();
  }
}

TEST_F(SaveTest, UnlimitedUseAddsWhatIsLeftAndRunsOnAcrossARestart) {
  const auto time_left = [] {
    TimeSpan left;
    const bool open = Saved().PowerUpsSave().GetPowerUpInfinite(PowerUpType::Undo, left);
    return open ? TimeExtensions::FromTimeSpanToString2Components(left) : "closed";
  };
  Saved().PowerUpsSave().SetPowerUpInfinite(PowerUpType::Undo, WallClock::UtcNow(), 70);
  SkipHours(1);
  // After an hour 10 of the 70 minutes are left, and the new 30 are added to them, which makes 40.
  Saved().PowerUpsSave().SetPowerUpInfinite(PowerUpType::Undo, WallClock::UtcNow(), 30);
  EXPECT_EQ(time_left(), "40m 0s");
  Relaunch();
  SkipHours(0.5);
  EXPECT_EQ(time_left(), "10m 0s");
  SkipHours(0.5);
  EXPECT_EQ(time_left(), "closed");
}

}  // namespace
}  // namespace Pellmar::Testing
