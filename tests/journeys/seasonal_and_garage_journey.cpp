/*
 * Plays a recurring fair, and a garage sale tied to it, through the driver in several launches
 * that share one data folder. The fixture first brings the save to the right level, then writes a
 * remote configuration holding both events, so the launch after that is the first to see them.
 * Each test then taps, waits and checks both what the menu shows and what the save records. Later
 * launches pin the clock to the first of March, because whether an event is open and how long it
 * has left depend on the date. Popups must be closed before the menu is waited for, since that
 * wait ends only once none is open.
 */
#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

/// The harvest fair, whose steps are 10, 25 and 50 objects and whose levels hide four pumpkins, and its garage sale
/// of two slots at 3 and 4 lamps, with three lamps in every level. Both open at level 4; the first of March is in
/// their first fortnight.
const std::string FairAndSale = R"(
  "SeasonalEventsConfigs": {"EventUnlockLevel": 4, "Events": [{"EventID": "HarvestFair",
    "EventStartDate": "01/01/2020 00:00:00", "EventFinishDate": "01/15/2020 00:00:00",
    "EventRecurrence": {"Recurrence": "Monthly", "Value": 1}, "EventObjectsMin": 4, "EventObjectsMax": 4,
    "EventRewards": [{"ObjectCount": 10, "Rewards": [{"MinTierReward": 0, "MaxTierReward": 1}]},
                     {"ObjectCount": 25, "Rewards": [{"MinTierReward": 0, "MaxTierReward": 1}]},
                     {"ObjectCount": 50, "Rewards": [{"MinTierReward": 1, "MaxTierReward": 2}]}]}]},
  "GarageSaleConfigs": {"EventUnlockLevel": {0}, "Events": [{"EventID": "HarvestSale",
    "EventStartDate": "01/01/2020 00:00:00", "EventFinishDate": "01/15/2020 00:00:00",
    "EventRecurrence": {"Recurrence": "Monthly", "Value": 1}, "SeasonalEventID": "HarvestFair",
    "LampDestribution": [{"LevelDifficulty": 0, "MinLamps": 3, "MaxLamps": 3},
                         {"LevelDifficulty": 1, "MinLamps": 3, "MaxLamps": 3}],
    "Rewards": [{"Price": 3, "TierReward": {"RewardType": "Coins", "Quantity": 40}},
                {"Price": 4, "TierReward": {"RewardType": "Coins", "Quantity": 90}}],
    "BonusGift": [{"RewardType": "Coins", "Quantity": 200}]}]})";

// Every test starts with ComeHome. The helpers below leave the game either on the board or on its
// way home, so a test waits for the text or popup it needs before it goes on.
class SeasonalJourney : public Journey {
 protected:
  /// Home at level 5, past the first keepsake, with the fair open from level 4, and the sale too unless it waits for
  /// a later level.
  void ComeHome(int sale_level = 4, const LaunchOptions& options = {}) {
    // This launch runs before the configuration is written, so the four levels are passed without
    // the events. Level 1 plus four gives level 5.
    Launch();
    Send("advance 4");
    Send("reach home");
    std::string events = FairAndSale;
    // The placeholder is replaced by hand because a format call would take the JSON's own braces
    // for fields. It has to be present: without it find returns npos and replace throws.
    events.replace(events.find("{0}"), 3, std::to_string(sale_level));
    // FairAndSale has no outer braces, so the object is opened here and closed after it. The
    // levels of 99 and the disabled rating keep other popups from mixing with those of the events.
    DataFolder().Write("remote-config.json",
                       R"({"DailyPackageConfigs": {"StartLevel": 99}, "RateScreenConfigs": {"IsEnabled": false},
        "LocalNotificationConfigs": {"NotificationPermissionPopUpLevel": 99}, )" +
                           events + "}");
    Launch(options);
  }
  void WaitForText(const std::string& text) {
    WaitUntil(text, [&] { return Shows(text); });
  }
  void WaitForHome() {
    // An empty popup list does not by itself tell that the menu takes taps, so the play button has
    // to answer as well.
    WaitUntil("the menu", [&] { return State()["popups"].Size() == 0 && CanTap("PlayButton"); });
  }
  void CloseTopPopUp() { Tap("Frame/Close"); }
  /// Taps this many of the board's items whose id starts so, and tells how many there were.
  int TapItems(const std::string& prefix, int taps) {
    Send("reach board");
    WaitFor("playing", true);
    // The event items come down after the level's own.
    Wait(1.5);
    int found = 0;
    // The board is read once, so all the taps use the positions from before the first of them.
    const Data board = Send("board");
    for (const Data& item : board["items"].Items()) {
      if (!item["id"].AsString().starts_with(prefix)) continue;
      // Every match is counted, but only the first ones are tapped: with four pumpkins and three
      // taps the result is 4. An item without a position still uses up one of the taps.
      if (found++ < taps && !item["x"].IsNull()) Send(fmt::format("tap {} {}", item["x"].AsInt(), item["y"].AsInt()));
    }
    Wait(1);
    return found;
  }
  void WinAndComeHome() {
    Send("win");
    Tap("Continue");
  }
  // Leaves the level unfinished by way of the pause menu, so what was collected in it must not be
  // banked.
  void LoseAndComeHome() {
    Tap("Pause");
    Tap("Buttons/Home");
    Tap("Quit");
    Send("reach home");
  }
  void OpenGifts(int count) {
    for (int gift = 0; gift < count; ++gift) {
      WaitForPopUp("GiftPopUp");
      Tap("TapButton");
      // The same button is tapped twice for each gift, and the first tap needs time to play out.
      Wait(2.5);
      Tap("TapButton");
      // Other popups may stay open beneath the gift, so only the last name in the list matters.
      // The size is checked first because an empty list has no last name.
      WaitUntil("the gift to close", [&] {
        const Data popups = State()["popups"];
        return popups.Size() == 0 || popups.Items().back().AsString() != "GiftPopUp";
      });
    }
  }
  // The first entry is enough, as the configuration holds one fair and one sale.
  Data Record(const std::string& kind) { return Send("save")["cloud"][kind]["RecurringEventsData"][0]; }
  int Coins() { return State()["coins"].AsInt(); }
};

TEST_F(SeasonalJourney, TheFairIntroducesItselfOnceAndAWinsObjectsFlyToItsButton) {
  // At level 99 the sale stays closed, so the fair's popup comes alone.
  ComeHome(99);
  WaitForPopUp("SeasonalEventPopUpView");
  EXPECT_TRUE(Shows("Harvest Fair"));
  CloseTopPopUp();
  WaitForHome();
  Launch({.Now = "2027-03-01T11:00:00Z"});
  // Gives a repeated introduction time to appear before its absence is checked.
  Wait(4);
  EXPECT_EQ(State()["popups"].Size(), 0);
  Tap("SeasonalButton");
  // The recurrence puts the finish at midnight on 15 March. From 11:00 on the first that is 13
  // days and 13 hours, and the seconds already played bring the hours down to 12.
  WaitForText("13d 12h");
  CloseTopPopUp();

  EXPECT_EQ(TapItems("EV_Seasonal_HarvestFair", 3), 4);
  WinAndComeHome();
  // The old count must be seen before the new one, which shows that the button counts up only as
  // the objects arrive.
  WaitForText("0/10");
  WaitForText("3/10");
  EXPECT_EQ(Record("SeasonalEventsSaveData")["CollectedObjects"].AsInt(), 3);

  TapItems("EV_Seasonal_HarvestFair", 2);
  LoseAndComeHome();
  // Leaves time for a wrong increase to show, since an unchanged text would pass at once.
  Wait(3);
  EXPECT_TRUE(Shows("3/10"));
  EXPECT_EQ(Record("SeasonalEventsSaveData")["CollectedObjects"].AsInt(), 3);
  EXPECT_EQ(State()["faults"].AsInt(), 0);
}

TEST_F(SeasonalJourney, UnlockedStepsAreClaimedInTurnAndALinkReopensTheFairOnce) {
  ComeHome(99);
  WaitForPopUp("SeasonalEventPopUpView");
  CloseTopPopUp();
  // With 42 objects the steps at 10 and 25 are unlocked and the one at 50 is not, so two gifts
  // follow and the text then reads 42/50.
  Send("seasonal HarvestFair 42");
  Launch({.Now = "2027-03-01T11:00:00Z"});
  WaitForPopUp("SeasonalEventPopUpView");
  EXPECT_TRUE(Shows("Claim")) << "the button calls to claim the unlocked steps";
  OpenGifts(2);
  WaitForText("42/50");
  EXPECT_FALSE(Shows("Claim"));
  Wait(1);
  // The one popup left is the fair's own, so no third gift has opened.
  EXPECT_EQ(State()["popups"].Size(), 1);
  EXPECT_EQ(Record("SeasonalEventsSaveData")["CollectedRewards"].AsInt(), 2);
  CloseTopPopUp();
  WaitForHome();

  Launch({.Now = "2027-03-01T12:00:00Z", .Arguments = {"--link", "pellmar://open?target=seasonal_events"}});
  WaitForPopUp("SeasonalEventPopUpView");
  CloseTopPopUp();
  WaitForHome();
  // The link must open the fair a single time, so the menu is watched for a while after it is
  // closed.
  Wait(3);
  EXPECT_EQ(State()["popups"].Size(), 0);
  EXPECT_EQ(State()["faults"].AsInt(), 0);
}

TEST_F(SeasonalJourney, WonLampsOpenTheSaleOnceAndTheDoublingAndGiftFinishIt) {
  ComeHome();
  WaitForPopUp("SeasonalEventPopUpView");
  CloseTopPopUp();
  WaitForPopUp("GarageSalePopUpView");
  CloseTopPopUp();
  WaitForHome();

  EXPECT_EQ(TapItems("EV_GarageSale_HarvestSale", 3), 3);
  WinAndComeHome();
  WaitForPopUp("GarageSalePopUpView");
  // Read before the purchase, so that the 40 coins of the first slot can be told from what was
  // there.
  const int coins = Coins();
  Tap("Slot1");
  EXPECT_TRUE(CanTap("Frame/Close")) << "the popup answers taps while the lamps fly";
  EXPECT_TRUE(Shows("0/2")) << "the bar takes the purchase in as its lamps land";
  // The first slot took all three lamps, so the second, at 4, is out of reach.
  Tap("Slot2");
  EXPECT_TRUE(Shows("You need more lamps!")) << "a slot out of reach says why";
  WaitUntil("the coins", [&] { return Coins() == coins + 40; });
  WaitForText("1/2");
  EXPECT_TRUE(Shows("2x"));
  CloseTopPopUp();
  WaitForHome();
  Launch({.Now = "2027-03-01T11:00:00Z"});
  Wait(4);
  EXPECT_EQ(State()["popups"].Size(), 0) << "the bought slot is announced no more";

  // Exactly the price of the second slot.
  Send("lamps HarvestSale 4");
  // They fly to the sale's button first.
  Wait(3);
  Tap("GarageSaleButton");
  WaitForPopUp("GarageSalePopUpView");
  // The game ends before the purchase has played out; the sale hands out the gift when it next opens.
  Tap("Slot2");
  Wait(0.5);
  // Makes sure that the kill comes before the gift, or the next launch would have nothing left to
  // hand out.
  EXPECT_NE(State()["popups"].Items().back().AsString(), "GiftPopUp");
  Kill();
  Launch({.Now = "2027-03-01T12:00:00Z"});
  Tap("GarageSaleButton");
  OpenGifts(1);
  WaitUntil("the input", [&] { return CanTap("Frame/Close"); }, 10);
  EXPECT_EQ(Record("GarageSaleData")["CollectedBonusGift"].AsBool(), true);
  CloseTopPopUp();
  WaitForHome();
  Wait(1);
  // With both slots bought and the gift collected, the sale's button no longer takes taps.
  EXPECT_FALSE(CanTap("GarageSaleButton"));

  const int banked = Record("SeasonalEventsSaveData")["CollectedObjects"].AsInt();
  TapItems("EV_Seasonal_HarvestFair", 2);
  WinAndComeHome();
  WaitForHome();
  // Two objects were tapped and four are banked, so each counts twice.
  EXPECT_EQ(Record("SeasonalEventsSaveData")["CollectedObjects"].AsInt(), banked + 4);
  EXPECT_EQ(State()["faults"].AsInt(), 0);
}

}  // namespace
}  // namespace Pellmar::Testing
