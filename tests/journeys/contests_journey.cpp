/*
 * Takes the player's profile, the tower's weekly contest and the shopping run through wins,
 * losses, restarts and changes of date. Settings written before a launch decide whether opponents
 * gain, which makes the outcome of a race certain. Time passes by launching again with a later
 * clock over the same saved data. Results are checked on the screen, in the save and in the
 * reported events, above all that a prize is paid once.
 */
#include "support/analytics_sinks.h"
#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

class ContestsJourney : public Journey {
 protected:
  /// Wins the next level and stops on the way to Home, before any popup of the menu.
  void WinOneLevel() {
    // The level is entered first, since the win applies to the level being played.
    Send("reach board");
    Send("win");
    WaitForPopUp("LevelCompleteUIController");
    Tap("Continue");
  }
  /// Closes the popups that come before this one.
  void Await(const std::string& popup) {
    WaitUntil(popup, [&] {
      const std::string open = State()["popups"].ToJson();
      // The name is searched for with its quotes, so PopUp does not match BoxTowerContestPopUp.
      if (open.find('"' + popup + '"') != std::string::npos) return true;
      // Some other popup is open, so the back key is pressed and the list is read again half a
      // second later.
      if (open != "[]") Send("back");
      Wait(0.5);
      return false;
    });
    Wait(1);
  }
  /// Every opponent of the shopping run gains at every level, or none does.
  void SetOpponents(bool gaining) {
    std::string levels;
    for (const char* level : {"Low", "Average", "High"}) {
      // Doubled braces print as single ones. With gaining set, the first entry ends in a range of
      // [2, 2] and a chance of [0, 2]; without it the chance is [0, 0]. This has to be called
      // before the launch that should use it.
      levels += fmt::format(R"({}{{"Level": "{}", "IncreaseScoreRange": [2, 2], "IncreaseScoreChance": [0, {}]}})",
                            levels.empty() ? "" : ",", level, gaining ? 2 : 0);
    }
    DataFolder().Write("remote-config.json", fmt::format(R"({{"FakePlayerDataConfigs": {{"FakePlayerContestConfigs":
        [{{"ContestType": "ShoppingRun", "FakePlayerConfigs": [{}]}}]}}}})",
                                                         levels));
  }
  Data SavedRun() { return Send("save")["cloud"]["ShoppingRunSaveData"]; }
  /// The opponents drawn for the race under way.
  std::string RaceOpponents() {
    // The race's id and the list of contests come from one reply, so they belong together. With no
    // match the result is empty, which the caller has to check.
    const Data cloud = Send("save")["cloud"];
    const std::string race = cloud["ShoppingRunSaveData"]["CurrentContestID"].AsString();
    for (const Data& contest : cloud["LocalDataBase"]["ContestDatas"].Items()) {
      if (contest["ContestUniqueID"].AsString() == race) return contest["FakePlayerIDs"].ToJson();
    }
    return "";
  }
  std::string TowerContest() { return Send("save")["cloud"]["BoxTowerSaveData"]["CurrentContestID"].AsString(); }
};

TEST_F(ContestsJourney, TheProfileIsIntroducedOnceAndKeptAcrossARestart) {
  Launch();
  Send("advance 17");
  WinOneLevel();
  Await("PlayerProfilePopUp");
  EXPECT_TRUE(Shows("Mover#00000"));
  Tap("Avatar_Fox");
  Tap("EditName");
  // Ten of the eleven characters of Mover#00000 go, and the M left over is too short a name.
  for (int erased = 0; erased < 10; ++erased) Send("erase");
  Tap("Select");
  Wait(0.5);
  EXPECT_TRUE(Shows("Type at least 2 characters"));
  Tap("EditName");
  // The M is still there, so the name becomes "Marta ", and it is saved without the space at the
  // end.
  Send("type arta ");
  Tap("Select");
  WaitFor("popups", Data::ParseJson("[]"));

  Launch();
  Send("reach home");
  EXPECT_TRUE(Shows("Marta"));
  const Data cloud = Send("save")["cloud"];
  EXPECT_TRUE(cloud["PlayerDataSave"].Get("PlayerProfileFTUE", false));
  EXPECT_EQ(cloud["PlayerDataSave"]["MyPlayerData"]["PlayerDisplayName"].AsString(), "Marta");
  EXPECT_EQ(cloud["PlayerDataSave"]["MyPlayerData"]["PlayerIconID"].AsString(), "Avatar_Fox");
  EXPECT_EQ(cloud["ProfileStatSaveData"].Get("AvatarChangedCount", 0), 1);
  Tap("Row/Profile");
  WaitForPopUp("PlayerProfilePopUp");
}

TEST_F(ContestsJourney, APodiumPlaceIsClaimedOnceWhenTheWeekIsOver) {
  // The tower opens early, and its opponents never build.
  DataFolder().Write("remote-config.json", R"({"BoxTowerConfigs": {"UnlockLevel": 4}, "FakePlayerDataConfigs":
      {"FakePlayerContestConfigs": [{"ContestType": "BoxTower", "FakePlayerConfigs": [{"Level": "Low",
      "IncreaseScoreChance": [0, 0]}, {"Level": "Average", "IncreaseScoreChance": [0, 0]}, {"Level": "High",
      "IncreaseScoreChance": [0, 0]}]}]}})");
  Launch();
  Send("advance 3");
  Await("BoxTowerUnlockedPopUp");
  // The first key press closes the announcement and the second the explanation of the contest,
  // before the tutorial can begin.
  Send("back");
  WaitForPopUp("PopUp");
  Send("back");
  WaitFor("tutorial", "TowerLevel");
  Tap("Got it!");
  Send("boxes 5");
  Tap("ContestButton");
  WaitForPopUp("BoxTowerContestPopUp");
  EXPECT_TRUE(Shows("6d 13h"));
  EXPECT_TRUE(Shows("Mover#00000"));
  Tap("Chest");
  EXPECT_TRUE(Shows("500"));
  Tap("Chest");
  EXPECT_FALSE(Shows("500")) << "a tap on the open chest closes it";
  Tap("Play");
  WaitForPopUp("LevelBeginPopUp");
  // Kept to show later that claiming the prize leads to another contest.
  const std::string week = TowerContest();

  const LaunchOptions next_week{.Now = "2027-03-08T10:00:00Z"};
  Launch(next_week);
  Await("BoxTowerContestPopUp");
  EXPECT_TRUE(Shows("Finished"));
  const int coins = State()["coins"].AsInt();
  Tap("Claim Prize");
  WaitForPopUp("GiftPopUp");
  // The coins are added by the time the gift appears, before it is tapped.
  EXPECT_EQ(State()["coins"].AsInt(), coins + 500);
  Tap("TapButton");
  Wait(3);
  Tap("TapButton");
  WaitFor("tab", "BoxTower");
  EXPECT_NE(TowerContest(), week);

  // The same moment is launched again, when the claimed prize must be neither offered nor paid a
  // second time.
  Launch(next_week);
  Send("reach home");
  Wait(3);
  EXPECT_EQ(State()["coins"].AsInt(), coins + 500);
  EXPECT_FALSE(Shows("Claim Prize"));
}

TEST_F(ContestsJourney, AWonRoundPaysOnceAndLeadsToTheNext) {
  // Opponents that gain nothing leave the first place to the player.
  SetOpponents(false);
  Launch();
  // Six wins lead to level 7, where the run is hidden. One more shows it locked until level 15,
  // six more reach level 14, and the single win after that opens it.
  Send("advance 6");
  Send("reach home");
  EXPECT_FALSE(CanTap("ShoppingRun")) << "hidden up to level 7";
  Send("advance 1");
  Send("reach home");
  EXPECT_TRUE(Shows("Level 15"));
  Tap("ShoppingRun");
  WaitForPopUp("LevelBeginPopUp");
  Send("advance 6");
  Send("reach home");
  EXPECT_TRUE(Shows("Level 15"));
  WinOneLevel();
  Await("ShoppingRunPopUp");
  EXPECT_TRUE(Shows("1d 13h"));
  Tap("Content/Continue");
  Tap("Content/Gift");
  EXPECT_TRUE(CanTap("Preview"));
  // The preview closes by itself within this time.
  Wait(5.1);
  EXPECT_FALSE(CanTap("Preview"));

  // Three wins fill the trolley, so the gift can now be claimed.
  Send("advance 3");
  Send("reach home");
  Tap("ShoppingRun");
  Tap("Content/Gift");
  WaitForPopUp("GiftPopUp");
  // The round moves on when the gift is closed, not when it is claimed.
  EXPECT_EQ(SavedRun().Get("CurrentRound", 0), 1) << "before the gift is closed";
  Tap("TapButton");
  Wait(3);
  Tap("TapButton");
  WaitFor("popups", Data::ParseJson(R"(["ShoppingRunPopUp"])"));
  EXPECT_TRUE(Shows("Round 2"));
  const std::vector<Data> rounds = AnalyticsEvents(DataFolder(), "sr_round_finished");
  ASSERT_EQ(rounds.size(), 1);
  EXPECT_EQ(rounds[0]["Position"].AsInt(), 1);
}

TEST_F(ContestsJourney, ALossEmptiesTheTrolleyAndALostRoundStartsAgain) {
  // Opponents that gain at every level finish the round before the player does.
  SetOpponents(true);
  Launch();
  Send("advance 15");
  Send("reach board");
  // Leaving through the pause menu counts as a loss, so the trolley stays at 0/3.
  Tap("Pause");
  Tap("Home");
  WaitForPopUp("LevelFailUIController");
  Wait(0.5);
  Send("back");
  Wait(1);
  Send("back");
  Send("reach home");
  Tap("ShoppingRun");
  Wait(1);
  EXPECT_TRUE(Shows("Someone got there first"));
  EXPECT_FALSE(Shows("So close")) << "the trolley never moved";
  EXPECT_TRUE(Shows("0/3"));
  // Noted before the result is closed, because the repeated round must draw other opponents.
  const std::string opponents = RaceOpponents();
  ASSERT_NE(opponents, "");
  Tap("Frame/Close");
  Await("ShoppingRunPopUp");
  EXPECT_TRUE(Shows("Round 1"));
  EXPECT_NE(RaceOpponents(), opponents);
  Tap("Content/Continue");
  Wait(1);
  EXPECT_FALSE(Shows("3/3"));
  // The round is still the first, and the lost try is counted.
  EXPECT_EQ(SavedRun().Get("RoundAttempts", 0), 1);
  const std::vector<Data> rounds = AnalyticsEvents(DataFolder(), "sr_round_finished");
  ASSERT_EQ(rounds.size(), 1);
  EXPECT_GT(rounds[0]["Position"].AsInt(), 1);

  Launch({.Now = "2027-03-04T10:00:00Z"});
  WaitFor("scene", "Main");
  Wait(1);
  EXPECT_EQ(State()["popups"].Size(), 1) << "the results wait for what start-up opened first";
  Await("ShoppingRunContestPopUp");
  EXPECT_TRUE(Shows("Finished"));
  Send("back");
  Await("ShoppingRunPopUp");
  // The new run starts with no tries; the default of -1 makes a missing field fail.
  EXPECT_EQ(SavedRun().Get("RoundAttempts", -1), 0);
}

TEST_F(ContestsJourney, TheRacesGoOnWithTheClockAtTheEndOfTheCalendar) {
  Launch();
  Send("advance 16");
  // A race ends at the last midnight that the game reckons with, and a clock set beyond the calendar reads as near it:
  // a clock that stood still there would start a race that has ended, again and again.
  for (const char* now : {"9000-12-31T00:00:00Z", "9999-12-31T23:59:00Z"}) {
    SCOPED_TRACE(now);
    Launch({.Now = now});
    // Nothing is compared here: the test passes if both clocks let two more levels be won.
    Send("advance 2");
  }
}

}  // namespace
}  // namespace Pellmar::Testing
