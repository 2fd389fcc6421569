/*
 * Checks the ordinary pig and the golden pig of one controller through what they hold after wins,
 * gains and clock changes. Breaking a full golden pig pays out and opens an hour in which the
 * ordinary pig has no limit. After a simulated absence the tests call Initialize again before they
 * read the pigs.
 */
#include "contests/pigs/combo_pig_controller.h"
#include "support/economy_test.h"

namespace Pellmar {
namespace {

class PigsTest : public Testing::EconomyTest {
 protected:
  PigsTest() { Pig().Initialize(); }

  static ComboPigController& Pig() { return *ComboPigController::Instance(); }
};

TEST_F(PigsTest, OnlyEnoughExtraCoinsAreWorthAVideo) {
  Pig().GainCoins(5);
  EXPECT_EQ(Pig().Coins(), 0) << "not in the first level";

  WinLevels(1);
  const ComboPigConfigs& config = Config<ComboSystemConfigs>().PigConfigs;
  Pig().GainCoins(config.BaseCapacity + config.MinExtraCoinsThreshold);
  EXPECT_TRUE(Pig().Full());
  EXPECT_EQ(Pig().CollectedCoins(), config.BaseCapacity);
  EXPECT_FALSE(Pig().CanWatchAd());
  Pig().GainCoins(1);
  EXPECT_TRUE(Pig().CanWatchAd());
  Pig().RemoveCoins(999);
  // Extra coins are the held coins minus the capacity, with no floor at zero: an emptied pig gives
  // 0 minus the capacity.
  EXPECT_EQ(Pig().ExtraCoins(), -config.BaseCapacity);
}

TEST_F(PigsTest, TheFullGoldenPigPaysOutAndLiftsTheLimitForAnHour) {
  WinLevels(11);
  Pig().AddGoldenPigBaseCoins();
  WinLevels(1);
  Pig().AddGoldenPigCoins(999);
  // The base coins added after 11 wins did not count, since 999 more still leave the pig short of
  // full.
  EXPECT_FALSE(Pig().TryBreakGoldenPig());
  Pig().AddGoldenPigBaseCoins();
  EXPECT_TRUE(Pig().TryBreakGoldenPig());
  EXPECT_EQ(Coins(), 1000);

  ComeBackAfter(TimeSpan::FromMinutes(59));
  Pig().Initialize();
  Pig().GainCoins(5000);
  Pig().AddGoldenPigBaseCoins();
  EXPECT_EQ(std::tuple(Pig().CollectedCoins(), Pig().ExtraCoins(), Pig().GoldenPigCoins()), std::tuple(5000, 0, 0));
  EXPECT_FALSE(Pig().Full());

  WallClock::Skip(TimeSpan::FromMinutes(1));
  EXPECT_TRUE(Pig().Full());
}

TEST_F(PigsTest, TheGoldenPigsHourLastsAnHourHoweverTheClockIsSet) {
  const TimeSpan year = TimeSpan::FromDays(365);
  WinLevels(12);
  Pig().AddGoldenPigCoins(9999);
  ASSERT_TRUE(Pig().TryBreakGoldenPig());
  WallClock::Skip(TimeSpan::FromMinutes(20));
  // These frames let the 20 minutes be counted before the clock jumps back; without them both
  // changes would arrive as one.
  RunFrames();
  WallClock::Skip(-year);
  RunFrames();
  EXPECT_NEAR(Pig().TimeUntilGoldenPigExpiration().TotalMinutes(), 40, 0.1) << "set back while the game runs";

  ComeBackAfter(-year);
  Pig().Initialize();
  EXPECT_NEAR(Pig().TimeUntilGoldenPigExpiration().TotalMinutes(), 40, 0.1) << "set back while it was closed";
  WallClock::Skip(TimeSpan::FromMinutes(41));
  EXPECT_FALSE(Pig().GoldenPigOn());
}

}  // namespace
}  // namespace Pellmar
