/*
 * Drives a running game by text commands and checks that coins, lives, the combo and the golden
 * pig come out right after wins and losses. The fixture's helpers bring a new game to a chosen
 * level and screen. The tests then tap controls and compare the state, the saved records and the
 * texts shown. Screens take time to arrive, so the helpers wait for a text or popup, and often
 * half a second more, before the next tap.
 */
#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

class EconomyJourney : public Journey {
 protected:
  void ComeHomeBefore(int level) {
    Launch();
    // A new game stands at level 1, so coming home before level 13 takes twelve wins.
    Send(fmt::format("advance {}", level - 1));
    Send("reach home");
  }
  // Returns right after Continue, without waiting for Home, so the caller must wait for whatever
  // it expects next.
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
    // The pig holds 1000 and shows 900 here, so the win that follows fills it and brings its
    // popup.
    WaitForText("900");
    WinAndGoHome();
    WaitForPopUp("GoldenPigFullPopUp");
    Wait(0.5);
  }
  void WaitForText(const std::string& text) {
    WaitUntil(text, [&] { return Shows(text); });
  }

  void RunOutOfTime() {
    WaitFor("playing", true);
    // Leaves a hundredth of a second on the clock, so the level fails by its own rules almost at
    // once.
    Send("clock 0.01");
    WaitForText("Out of Time!");
    Wait(0.5);
  }
  /// Takes only a free offer to keep playing.
  void LoseLevels(int losses, bool go_home = true) {
    Send("reach board");
    for (int loss = 1; loss <= losses; ++loss) {
      if (loss > 1) {
        // From the second loss on, the fail screen of the last one is still up and leads to the
        // next attempt.
        Tap("TryAgain");
        Send("reach board");
      }
      RunOutOfTime();
      if (CanTap("FreeButton")) {
        // The free offer resumes the level, so the clock has to run out again before the loss can
        // be accepted.
        Tap("FreeButton");
        RunOutOfTime();
      }
      // The first Close turns down the offer and brings a warning. The life goes with the second.
      Tap("Close");
      WaitForText("You will lose");
      Wait(0.5);
      Tap("Close");
      // The last life goes straight home.
      WaitUntil("the fail screen", [&] { return Shows("life lost") || State()["tab"].AsString() == "Home"; });
      Wait(0.5);
    }
    if (go_home) Send("reach home");
  }

  /// Taps three of the kind with the most items in reach, one at a time as the board settles.
  void MatchThree() {
    std::string kind;
    for (int tap = 0; tap < 3; ++tap) {
      // Read afresh for every tap, since taking an item can change what is in reach and where it
      // lies.
      const Data board = Send("board");
      std::map<std::string, int> reachable;
      for (const Data& item : board["items"].Items()) {
        if (!item["x"].IsNull()) ++reachable[item["id"].AsString()];
      }
      // The kind is settled on the first tap and kept for the other two, or the three might not
      // match.
      if (kind.empty())
        kind = std::ranges::max_element(reachable, {}, &std::pair<const std::string, int>::second)->first;
      for (const Data& item : board["items"].Items()) {
        if (item["id"].AsString() != kind || item["x"].IsNull()) continue;
        Send(fmt::format("tap {} {}", item["x"].AsFloat(), item["y"].AsFloat()));
        break;
      }
      Wait(0.2);
    }
    Wait(0.5);
  }
  /// The multiplier, and the coins banked in the pig beside it.
  std::pair<std::string, std::string> Combo() {
    // Copied into a vector of its own, so the iterators below do not depend on the answer to
    // Send().
    const std::vector<Data> texts = Send("ui")["texts"].Items();
    const auto times =
        std::ranges::find(texts, std::string("Times"), [](const Data& text) { return text["name"].AsString(); });
    if (times == texts.end() || times + 1 == texts.end()) return {};
    // The coins are found by position, as the text straight after the multiplier. With no such
    // pair the result is two empty strings, which match no expected combo.
    return {(*times)["text"].AsString(), (*(times + 1))["text"].AsString()};
  }

  int Coins() { return State()["coins"].AsInt(); }
  int Lives() { return State()["lives"].AsInt(); }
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

  // Starts again with the fail screen still open. Nobody accepted the loss, yet the life and the
  // streak must be gone.
  Launch({.Now = "2027-03-02T10:00:00Z"});
  Send("reach home");
  EXPECT_EQ(State()["lives"].AsInt(), 4);
  EXPECT_EQ(Saved("StreakSaveData")["Streak"].AsFloat(), 0);
  EXPECT_FALSE(Shows("Full"));
  EXPECT_TRUE(CanTap("Lives"));

  // Thirty-one minutes later, just over the half hour that a life takes, so four lives become
  // five.
  Launch({.Now = "2027-03-02T10:31:00Z"});
  Send("reach home");
  EXPECT_EQ(State()["lives"].AsInt(), 5);
  EXPECT_TRUE(Shows("Full"));
}

TEST_F(EconomyJourney, WithNoLivesLeftAVideoGivesOneAndThePlusSellsTheRestForCoinsOnly) {
  constexpr int RefillPrice = 150;
  ComeHomeBefore(2);
  // Stays on the fail screen, where the countdown to the next life is read.
  LoseLevels(1, false);
  EXPECT_EQ(Lives(), 4);
  EXPECT_TRUE(Shows("29m 59s")) << "a life comes back in half an hour";
  Send("reach home");
  LoseLevels(4);
  ASSERT_EQ(Lives(), 0);
  const int coins = Coins();
  Tap("Lives");
  WaitForPopUp("RefillLivesPopup");
  Wait(0.5);
  Tap("Video");
  Tap("Collect");
  WaitUntil("a life from the video", [&] { return Lives() > 0; });
  EXPECT_EQ(Lives(), 1);
  EXPECT_EQ(Coins(), coins);

  Tap("Lives");
  WaitForPopUp("RefillLivesPopup");
  Wait(0.5);
  // 100 coins do not cover the price of 150, so Refill must offer coins and leave balance and
  // lives alone.
  Send("coins 100");
  Tap("Refill");
  WaitForPopUp("ExtraCoinsPopUp");
  EXPECT_EQ(Coins(), 100);
  EXPECT_LT(Lives(), 3) << "only the clock may have added one";
  Wait(0.5);
  Tap("Close");
  WaitForPopUp("RefillLivesPopup");

  // 180 coins less 150 leave the 30 checked below.
  Send(fmt::format("coins {}", RefillPrice + 30));
  Tap("Refill");
  WaitUntil("a full heart", [&] { return Lives() == 5; });
  EXPECT_EQ(Coins(), 30);
  WaitForText("Full");
}

TEST_F(EconomyJourney, QuickMatchesRaiseTheComboWhoseCoinsEndOnTheCounter) {
  constexpr int LevelTwoPays = 5;
  Launch();
  Send("advance 1");
  Tap("Continue");
  WaitFor("tutorial", "Combo");
  Tap("Got it!");
  WaitFor("playing", true);
  using Combo = std::pair<std::string, std::string>;
  // The alias above hides the method of the same name, hence `this->`.
  EXPECT_EQ(this->Combo(), Combo("×1", "0"));
  MatchThree();
  // A match pays the multiplier shown before it: 1, then 2, then 3, so the pig holds 1, 3 and 6.
  // The multiplier stops at ×3.
  EXPECT_EQ(this->Combo(), Combo("×2", "1"));
  MatchThree();
  EXPECT_EQ(this->Combo(), Combo("×3", "3"));
  MatchThree();
  EXPECT_EQ(this->Combo(), Combo("×3", "6"));
  // Five and a half seconds without a match drop the multiplier back to ×1.
  Wait(5.5);
  EXPECT_EQ(this->Combo().first, "×1");

  const int coins = Coins();
  Send("win");
  Tap("Continue");
  WaitFor("tab", "Home");
  // Level pay of 5 and the combo's 6 make 11 more coins.
  EXPECT_EQ(Coins(), coins + LevelTwoPays + 1 + 2 + 3);
  WaitForText(std::to_string(Coins()));
}

TEST_F(EconomyJourney, TheGoldenPigFillsInSevenWinsAndIsBrokenAtTheLastChance) {
  ComeHomeBefore(13);
  FillTheGoldenPig();
  const int coins = Coins();
  // Backing out of the full pig's popup leads to a confirmation, the last chance to break it.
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
  // The first refusal keeps the 1000 coins. The second empties the pig and pays the player
  // nothing.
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
