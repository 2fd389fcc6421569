/*
 * Tests three timed events, the season pass, the salesman and the packing offer, each on a player
 * who has just reached Home. ComeHomeWith prepares progress, writes a remote config that unlocks
 * one event and launches again, and the derived fixtures build on it to open their event's
 * screens. Later launches pass a fixed time, which moves the player to another hour or day or
 * beyond the event's end. Coins are read just before the step under test, so the checks compare
 * gains, not totals.
 */
#include <map>

#include "support/analytics_sinks.h"
#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

/// Starts on Home early in the game, with one kind of event unlocked and no daily package in the way.
class EarlyEventJourney : public Journey {
 protected:
  /// At level 5, past the first keepsake.
  void ComeHomeWith(const std::string& config_entry, const std::string& first_popup) {
    Launch();
    Send("advance 4");
    Send("reach home");
    // Written between the two launches, so the second one starts with it. The entry goes in as the
    // last member of the JSON object and must therefore bring its own key and no trailing comma.
    // Advancing 4 levels puts the player at level 5, past the unlock level of 4 that the tests
    // pass in.
    DataFolder().Write("remote-config.json",
                       R"({"DailyPackageConfigs": {"StartLevel": 99}, "RateScreenConfigs": {"IsEnabled": false},
        "LocalNotificationConfigs": {"NotificationPermissionPopUpLevel": 99}, )" +
                           config_entry + "}");
    Launch();
    WaitForPopUp(first_popup);
  }
  void WaitForText(const std::string& text) {
    WaitUntil(text, [&] { return Shows(text); });
  }
  int Coins() { return State()["coins"].AsInt(); }
  // Takes only the first event of its kind, which is the one the test has just opened.
  Data Record(const std::string& kind) { return Send("save")["cloud"][kind]["RecurringEventsData"][0]; }
};

class SeasonPassJourney : public EarlyEventJourney {
 protected:
  // Minimum and maximum are the same number for both difficulties, so a win gives exactly
  // keys_per_win keys. Doubled braces are literal ones for fmt, and {0} repeats the single
  // argument.
  void OpenFirstSeason(int keys_per_win) {
    ComeHomeWith(fmt::format(R"("SeasonPassConfigs": {{"EventUnlockLevel": 4,
        "KeysPerLevelDifficulty": [{{"Key": 0, "MinCount": {0}, "MaxCount": {0}}},
                                   {{"Key": 1, "MinCount": {0}, "MaxCount": {0}}}]}})",
                             keys_per_win),
                 "SeasonPassFTUEPopUp");
    Tap("Continue");
    WaitForPopUp("SeasonPassInfoOverlay");
    Tap("Continue");
    WaitForPopUp("SeasonPassPopUp");
  }
  void CloseAndWin() {
    Tap("Header/Close");
    Send("reach board");
    WaitFor("playing", true);
    Send("win");
    Tap("Continue");
  }
  /// The amounts of the premium rewards in view, from the top; a chest has none.
  std::string PremiumColumn() {
    // Sorted by y, so the amounts come out from the top whatever order the controls are reported
    // in.
    std::map<float, std::string> amounts;
    const Data ui = Send("ui");
    for (const Data& control : ui["controls"].Items()) {
      const float y = control["y"].AsFloat();
      const bool is_whole = y > 850 && y < 1560;
      if (control["name"].AsString() == "Premium" && is_whole) amounts[y] = control["text"].AsString();
    }
    // Bars on both sides keep a substring match to whole entries: 1, 40 and a chest give
    // "|1|40||", and "|1|" does not match inside "|15m|".
    std::string column = "|";
    for (const auto& [y, amount] : amounts) column += amount + "|";
    return column;
  }
  /// Starts on a reward, which a drag must not claim.
  void Fling(int step) {
    Send("press 260 1200");
    // Five moves of one step each: with -60 the finger goes from 1200 up to 900 and lets go while
    // still moving.
    for (int i = 1; i <= 5; ++i) Send(fmt::format("move 260 {}", 1200 + i * step));
    Send("release");
  }
  int ExtraLives() { return Send("save")["cloud"]["LivesSaveData"]["ExtraMaxLives"].AsInt(); }
};

TEST_F(SeasonPassJourney, WonKeysUnlockAFreeRewardEvenIfThePopUpClosesMidway) {
  OpenFirstSeason(5);
  EXPECT_TRUE(Shows("Block Party")) << "the title comes from the season's own texts";
  Tap("Cell_1/Basic");
  WaitForText("Collect more keys");
  CloseAndWin();
  WaitForText("+5");

  Tap("SeasonPassButton");
  WaitForText("0 / 4");
  Tap("Header/Close");
  Tap("SeasonPassButton");
  // Of the 5 keys won, 4 complete the first step and 1 is left towards the 6 of the next. Closing
  // at "0 / 4" must not lose them.
  WaitForText("1 / 6");
  Tap("Cell_1/Basic");
  EXPECT_TRUE(Record("SeasonPassData")["FreeOfferClaimed"][1].AsBool());
}

TEST_F(SeasonPassJourney, ThePassGivesLivesAndTheEndPaysWhatIsLeftAndTheBank) {
  // 244 keys finish the ladder and 57 go on to the bank: five full tens, shown as 500 coins, and 7
  // of the next 10.
  OpenFirstSeason(244 + 57);
  Tap("Cell_0/Premium");
  Tap("Take");
  Wait(1.5);
  // The first tap led to the offer of the pass; with the pass taken, the same cell now pays its
  // reward, the extra lives.
  Tap("Cell_0/Premium");
  EXPECT_EQ(ExtraLives(), 3);
  CloseAndWin();
  Send("reach home");
  Tap("SeasonPassButton");
  WaitUntil("the bank", [&] { return Shows("500 / 5000") && Shows("7 / 10"); }, 60);
  const int coins = Coins();

  // Neither closing the popup nor the game after the end loses anything.
  Send("skip 2700000");
  Tap("Header/Close");
  Launch({.Now = "2027-04-02T10:00:00Z"});
  WaitForPopUp("SeasonPassRewardsOverlay");
  constexpr int LadderCoins = 270 + 660;
  // The unclaimed ladder coins, 270 + 660 = 930, and the 500 of the bank come to 1430 on top of
  // the coins read before the end.
  EXPECT_EQ(Coins(), coins + LadderCoins + 500);
  EXPECT_EQ(ExtraLives(), 0);
  Tap("TapToClaim");
  WaitForText("Block Party is over");
  Tap("Continue");
  Send("reach home");
  EXPECT_FALSE(CanTap("SeasonPassButton"));
}

TEST_F(SeasonPassJourney, TheListCoastsStopsOnAPressAndStaysWithinItsEnds) {
  // The whole premium column from the top, with nothing between two bars for a chest. Any stretch
  // in view must be a substring of it, or a row is missing, doubled or out of order.
  const std::string ladder = "|1|40|1|2|30m||2|50|15m|2||2|60|30m|60m||2|30m|80|2||";
  OpenFirstSeason(0);
  Wait(1);
  const Data top = Send("find Cell_0/Premium");
  Fling(-60);
  const std::string released = PremiumColumn();
  Wait(0.4);
  // Pressed while the list still coasts. The column read now must differ from the one at release
  // and stay the same after the hold and the release.
  Send("press 540 1200");
  const std::string stopped = PremiumColumn();
  EXPECT_NE(stopped, released);
  EXPECT_THAT(ladder, testing::HasSubstr(stopped));
  Wait(1);
  Send("release");
  Wait(1);
  EXPECT_EQ(PremiumColumn(), stopped);

  // Down to the end first and then back up, because the last check expects the first cell exactly
  // where it began.
  for (const int step : {-80, 80}) {
    for (int fling = 0; fling < 4; ++fling) {
      Fling(step);
      Wait(1);
      EXPECT_THAT(ladder, testing::HasSubstr(PremiumColumn()));
    }
    EXPECT_THAT(PremiumColumn(), testing::HasSubstr(step < 0 ? "|80|2||" : "|1|40|1|"));
  }
  EXPECT_EQ(Send("find Cell_0/Premium"), top);
}

class SalesmanJourney : public EarlyEventJourney {
 protected:
  void OpenStall() {
    ComeHomeWith(R"("TravelingSalesmanEventsConfigs": {"EventUnlockLevel": 4})", "TravelingSalesmanPopUp");
    Tap("Welcome/Continue");
    Tap("Content/Continue");
  }
  /// With one ticket.
  int ComeBackAfterTheEnd() {
    OpenStall();
    Tap("FirstCard/Trade");
    // Read after the trade, so that only what the prize pays shows up in the callers' comparisons.
    const int coins = Coins();
    Launch({.Now = "2027-03-08T10:00:00Z"});
    WaitForText("Upgrade Prize");
    return coins;
  }
};

TEST_F(SalesmanJourney, ABuyASellAndAVideoGiveThreeTicketsAndTheNextDayBringsOtherOffers) {
  OpenStall();
  WaitUntil("two buy cards and a sell card",
            [&] { return CanTap("FirstCard/Trade") && CanTap("SecondCard/Trade") && CanTap("SellCard/Trade"); });
  Tap("FirstCard/Trade");
  Tap("SellCard/Trade");
  Tap("ExtraTicket");
  // Closing the video early earns no ticket, so the button is tapped again and the second video is
  // watched to its end. With the buy and the sale that makes three.
  Tap("RewardedAd/Close");
  Tap("ExtraTicket");
  Tap("Done/Continue");
  WaitForText("3 / 20");
  EXPECT_FALSE(CanTap("ExtraTicket"));
  Quit();
  EXPECT_EQ(AnalyticsEvents(DataFolder(), "ts_extra_ticket").size(), 1) << "the skipped video is not counted";

  // Two hours on, still the same day, nothing may open by itself; only the next day brings a new
  // video and other offers.
  Launch({.Now = "2027-03-01T12:00:00Z"});
  Wait(6);
  EXPECT_EQ(State()["popups"].Size(), 0);
  Launch({.Now = "2027-03-02T10:00:00Z"});
  WaitUntil("a new video", [&] { return CanTap("ExtraTicket"); });
  const Data days = Record("TravelingSalesmanData")["Offers"];
  EXPECT_NE(days[0]["PurchaseOffers"][0]["OfferID"], days[1]["PurchaseOffers"][0]["OfferID"]);
}

TEST_F(SalesmanJourney, TheUpgradeAddsTheGrandPrizeAndHisButtonGoes) {
  const int coins = ComeBackAfterTheEnd();
  Tap("Upgrade");
  Tap("End/Claim");
  WaitForPopUp("TravellingSalesmanPrizePopUp");
  EXPECT_TRUE(Shows("170"));
  Tap("TapToClaim");
  WaitUntil("the menu", [&] { return CanTap("PlayButton"); });
  // One ticket alone pays 20 coins, as the next test shows, so the upgrade accounts for 150 of
  // these 170.
  EXPECT_EQ(Coins(), coins + 170);
  EXPECT_FALSE(CanTap("SalesmanButton"));
}

TEST_F(SalesmanJourney, ThePrizeIsPaidOnceThoughTheGameEndsOnItsScreen) {
  const int coins = ComeBackAfterTheEnd();
  Tap("NoThanks");
  Wait(2);
  Kill();
  Launch({.Now = "2027-03-08T11:00:00Z"});
  WaitForText("Step right up");
  // Exactly 20 shows both that the kill did not lose the prize and that the relaunch did not pay
  // it again.
  EXPECT_EQ(Coins(), coins + 20);
}

TEST_F(EarlyEventJourney, ThePackingOfferOpensOnceWithItsBundlesAndNotAgainAfterARestart) {
  ComeHomeWith(R"("PickYourPackingBundleConfigs": {"EventUnlockLevel": 4})", "PickYourPackingBundlePopUpView");
  Wait(1);
  for (const std::string text : {"Limited offer: 6d", "Shoebox", "Picnic Basket", "Moving Box"}) {
    EXPECT_TRUE(Shows(text)) << text;
  }
  const int coins = Coins();
  Tap("Shoebox/Take");
  EXPECT_EQ(Coins(), coins + 40);
  WaitForText("It’s all yours!");
  EXPECT_FALSE(CanTap("Shoebox/Take"));
  Tap("Frame/Close");

  Launch();
  Wait(6);
  EXPECT_EQ(State()["popups"].Size(), 0);
  EXPECT_FALSE(CanTap("PackingButton"));
}

}  // namespace
}  // namespace Pellmar::Testing
