#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

class EconomyJourney : public Journey {
 protected:
  void ComeHomeBefore(int level) {
    Launch();
    Send(fmt::format("advance {}", level - 1));
    Send("reach home");
  }
  void WinAndGoHome() {
    Send("reach board");
    WaitFor("playing", true);
    Send("win");
    Tap("Continue");
  }
  /// Six wins leave it one short.
  void FillTheGoldenPig() {
    Send("advance 6");
    Send("reach home");
    WaitForText("900");
    WinAndGoHome();
    WaitForPopUp("GoldenPigFullPopUp");
    Wait(0.5);
  }
  void WaitForText(const std::string& text) {
    WaitUntil(text, [&] { return Shows(text); });
  }

  int Coins() { return State()["coins"].AsInt(); }
  Data Saved(const std::string& record) { return Send("save")["cloud"][record]; }
};

TEST_F(EconomyJourney, TheCounterEndsOnTheBalanceAfterWinsAndKeepsakes) {
  Launch();
  EXPECT_TRUE(Send("autoplay 4")["ok"].AsBool());
  Send("reach home");
  EXPECT_GT(Coins(), 230);
  WaitForText(std::to_string(Coins()));
}

TEST_F(EconomyJourney, ClosingTheGameOnAFailScreenCostsTheCrownAndALifeThatTimeBringsBack) {
  ComeHomeBefore(33);
  EXPECT_GE(Saved("StreakSaveData")["Streak"].AsFloat(), 2);
  Send("reach board");
  WaitFor("playing", true);
  Send("clock 0.01");
  WaitForText("Out of Time!");

  Launch({.Now = "2027-03-02T10:00:00Z"});
  Send("reach home");
  EXPECT_EQ(State()["lives"].AsInt(), 4);
  EXPECT_EQ(Saved("StreakSaveData")["Streak"].AsFloat(), 0);
  EXPECT_FALSE(Shows("Max"));
  EXPECT_TRUE(CanTap("Lives"));

  Launch({.Now = "2027-03-02T10:02:00Z"});
  Send("reach home");
  EXPECT_EQ(State()["lives"].AsInt(), 5);
  EXPECT_TRUE(Shows("Max"));
}

TEST_F(EconomyJourney, TheGoldenPigFillsInSevenWinsAndIsBrokenAtTheLastChance) {
  ComeHomeBefore(13);
  FillTheGoldenPig();
  const int coins = Coins();
  Send("back");
  WaitForPopUp("GoldenPigConfirmationPopUp");
  Wait(0.5);
  Tap("Break the pig!");
  WaitForPopUp("GoldenPigBreakPopUp");
  WaitForText(std::to_string(coins + 1000));

  Send("reach home");
  Tap("GoldenPig");
  WaitForPopUp("GoldenPigActivePopUp");
  Wait(0.5);
  EXPECT_TRUE(Shows("59m"));
}

TEST_F(EconomyJourney, TurningTheGoldenPigDownTwiceEmptiesIt) {
  ComeHomeBefore(13);
  FillTheGoldenPig();
  const int coins = Coins();
  Tap("PopUp_GoldenPigFull/Frame/Close");
  EXPECT_EQ(Saved("ComboPigSaveData")["GoldenPigCoins"].AsInt(), 1000);
  Tap("PopUp_GoldenPigConfirmation/Frame/Close");
  EXPECT_EQ(Saved("ComboPigSaveData")["GoldenPigCoins"].AsInt(), 0);
  EXPECT_EQ(Coins(), coins);

  Send("reach home");
  Tap("GoldenPig");
  WaitForText("0 / 1000");
}

}  // namespace
}  // namespace Pellmar::Testing
