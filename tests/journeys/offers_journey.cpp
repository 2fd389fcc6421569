#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

/// Level 14 is the first hard one, whose first try is worth 40 coins.
constexpr int HardLevel = 14;
constexpr int HardBonus = 40;

class OffersJourney : public Journey {
 protected:
  int Coins() { return State()["coins"].AsInt(); }
  int Lives() { return State()["lives"].AsInt(); }
  /// Closes what the menu shows by itself, as a player who wants to play would.
  void SettleAtHome() { Send("reach home"); }
  std::string PlayButtonText() { return Send("find PlayButton")["text"].AsString(); }
  /// Gives the level up from its pause menu, which costs a life.
  void GiveUp() {
    Send("reach board");
    Tap("Pause");
    Tap("Home");
    Tap("Close");
    WaitUntil("the level's end", [&] { return CanTap("TryAgain"); });
    Tap("Home");
    SettleAtHome();
  }
};

TEST_F(OffersJourney, AFirstTryPaysItsTagAtHomeAndABegunLevelShowsNone) {
  Launch();
  Send(fmt::format("advance {}", HardLevel - 1));
  SettleAtHome();
  EXPECT_THAT(PlayButtonText(), testing::HasSubstr(fmt::format("{} First Try!", HardBonus)));
  Tap("PlayButton");
  WaitForPopUp("LevelBeginPopUp");
  EXPECT_TRUE(Shows("First Try!"));

  Send("reach board");
  const int coins = Coins();
  Send("win");
  WaitUntil("the way home", [&] { return CanTap("Continue"); });
  EXPECT_EQ(Coins() - coins, HardBonus) << "a win of the hard level pays its bonus, and with the tester's win no more";
  Tap("Continue");
  WaitUntil("Home's claim of the bonus", [&] { return Shows(fmt::format("+{}", HardBonus)); }, 5);
  SettleAtHome();
  EXPECT_THAT(PlayButtonText(), testing::HasSubstr("First Try!")) << "the next level has its own tag";

  GiveUp();
  EXPECT_THAT(PlayButtonText(), testing::Not(testing::HasSubstr("First Try!")));
  Tap("PlayButton");
  WaitForPopUp("LevelBeginPopUp");
  EXPECT_FALSE(Shows("First Try!"));
}

TEST_F(OffersJourney, ThePrizesPayByVideoOrFreeBelowFullLivesAndTheirTimersOutliveARestart) {
  Launch();
  Send("advance 6");
  SettleAtHome();
  Tap("Store");
  const int coins = Coins();
  Tap("CoinPrize/Video");
  Tap("Collect");
  WaitUntil("the coins", [&] { return Coins() == coins + 50; });
  Wait(3);
  EXPECT_TRUE(CanTap("RandomPrize/Video")) << "another prize's video pays only its own";
  Tap("LifePrize/Free");
  EXPECT_EQ(Lives(), 5) << "lives are full";
  EXPECT_TRUE(CanTap("LifePrize/Free"));

  Tap("Home");
  GiveUp();
  ASSERT_EQ(Lives(), 4);
  Tap("Store");
  Tap("LifePrize/Free");
  WaitUntil("the life", [&] { return Lives() == 5; });
  // The bar counts no power-up: the prize flies to a counter of its own kind, which counts it in as it lands.
  const std::string prize = TextAt("RandomPrize/Name");
  const int amount = std::stoi(prize);
  Tap("RandomPrize/Video");
  Tap("Collect");
  if (prize.find("COINS") == std::string::npos) {
    WaitUntil("the counter of the prize", [&] { return !TextAt("Store/Gain/Label").empty(); }, 1);
    const int had = std::stoi(TextAt("Store/Gain/Label"));
    WaitUntil("the prize counted in", [&] { return TextAt("Store/Gain/Label") == std::to_string(had + amount); }, 2);
  }
  WaitUntil("the prize's timer", [&] { return CanTap("RandomPrize/Timer"); });

  Launch({.Now = "2027-03-01T13:00:00Z"});
  SettleAtHome();
  Tap("Store");
  Wait(1);
  for (const std::string prize : {"CoinPrize", "LifePrize", "RandomPrize"})
    EXPECT_TRUE(CanTap(prize + "/Timer")) << prize;
  Launch({.Now = "2027-03-01T17:00:00Z"});
  SettleAtHome();
  Tap("Store");
  Wait(1);
  EXPECT_TRUE(CanTap("CoinPrize/Video")) << "six hours have passed";
  EXPECT_TRUE(CanTap("RandomPrize/Video"));
  EXPECT_TRUE(CanTap("LifePrize/Timer")) << "a life waits a day";
}

// Won just before the level that teaches Extra Time, whose tip stands where the coins rise from the Play button.
TEST_F(OffersJourney, AFirstTryClaimWaitsUntilTheTipOverTheMenuHasGone) {
  Launch();
  Send("advance 10");
  Send("autoplay 1");
  WaitUntil("the way home", [&] { return CanTap("Continue"); });
  Tap("Continue");
  const auto taught = [&] { return State()["tutorial"] == Data("ExtraTime"); };
  WaitUntil("the tip or the rating", [&] { return taught() || CanTap("Later"); });
  if (!taught()) {
    // The rating breaks the way to the next level, which the player then takes at once.
    Tap("Later");
    Tap("PlayButton");
  }
  WaitFor("tutorial", "ExtraTime");
  const auto claim_shows = [&] { return Shows("+5"); };
  for (int look = 0; look < 8; ++look) {
    Wait(0.25);
    ASSERT_FALSE(claim_shows()) << "the claim's figure under the tip";
  }
  Tap("Body");
  WaitFor("tutorial", Data());
  WaitUntil("the claim, once the tip has gone", claim_shows, 3);
}

}  // namespace
}  // namespace Pellmar::Testing
