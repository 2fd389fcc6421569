/*
 * Follows the box tower from its unlocking through building, paying for supports, collapse and the
 * change of week. Most tests begin with the two helpers that unlock the tower and bring it to its
 * first supported height, because these also dismiss the tutorials that would otherwise take the
 * taps. Progress is read from the saved data, so the tests check what is stored as well as what is
 * shown.
 */
#include "support/analytics_sinks.h"
#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

class BoxTowerJourney : public Journey {
 protected:
  Data Tower(const std::string& field) { return Send("save")["cloud"]["BoxTowerSaveData"][field]; }
  int Height() { return Tower("CurrentHeight").AsInt(); }
  void WaitForText(const std::string& text) {
    WaitUntil(text, [&] { return Shows(text); });
  }

  /// At level 4, where no other feature speaks up yet.
  void Unlock() {
    // The settings are written before the launch that is to use them. Three wins then put the
    // player at level 4.
    DataFolder().Write("remote-config.json", R"({"BoxTowerConfigs": {"UnlockLevel": 4}})");
    Launch();
    Send("advance 3");
    Tap("Continue");
    WaitForPopUp("BoxTowerUnlockedPopUp");
    Tap("Let’s Go!");
    WaitFor("tab", "BoxTower");
    Wait(1);
    EXPECT_FALSE(Shows("Weekly Contest")) << "the contest is explained once the page has settled";
    WaitForText("Weekly Contest");
    Wait(1);
    Send("back");
    WaitFor("tutorial", "TowerLevel");
    Tap("Got it!");
  }
  /// As after a win: the boxes fly into the tab's button, which then opens the page by itself.
  void ReachFirstMilestone() {
    Tap("Buttons/Home");
    Wait(0.2);
    // An unlocked tower stands at 3, so seven boxes bring it to the milestone at 10.
    Send("boxes 7");
    WaitForText("+7");
    WaitForPopUp("BoxTowerMilestonePopUp");
    Tap("TapToClaim");
    Tap("Got it!");
    Wait(2);
    Send("back");
    // The back key gives no way out of the first support, so it has to be built.
    EXPECT_FALSE(CanTap("Close"));
    Tap("Build");
    WaitFor("tutorial", "DailyBox");
    Tap("Got it!");
    Send("reach home");
  }
  void Lose() {
    Send("reach board");
    Tap("Pause");
    Tap("Buttons/Home");
    Tap("Quit");
    // Closes whatever comes up on the way, and checks for the button first because there may be
    // none.
    WaitUntil("the tower's page", [&] {
      if (CanTap("Close")) Tap("Close");
      return State()["tab"].AsString() == "BoxTower";
    });
  }
};

TEST_F(BoxTowerJourney, TheLockedTowerIsAnnouncedAndLeadsToTheNextLevel) {
  Launch();
  Send("advance 5");
  Send("reach home");
  Tap("Level 20");
  WaitForPopUp("LevelBeginPopUp");
  Tap("Close");
  // The tower's tab can be opened while locked, and its button leads to the next level instead.
  Tap("Buttons/BoxTower");
  WaitForText("Unlocks at level 20");
  Tap("Locked");
  Tap("Play");
  WaitForPopUp("LevelBeginPopUp");
}

TEST_F(BoxTowerJourney, ThePageTakesTapsWhileItsMilestoneIsOnTheWay) {
  Unlock();
  Tap("Buttons/Home");
  Wait(0.2);
  Send("boxes 7");
  WaitFor("tab", "BoxTower");
  EXPECT_LE(LongestDeafStretch(3, false), 0.6);
  // The whole list is compared, so the milestone must have arrived and nothing else with it.
  EXPECT_EQ(State()["popups"], Data::ParseJson(R"(["BoxTowerMilestonePopUp"])"));
}

TEST_F(BoxTowerJourney, TheFirstSupportIsFreeAndTheNextIsPaidInBoardsFromLevels) {
  Unlock();
  EXPECT_EQ(Height(), 3);
  ReachFirstMilestone();
  EXPECT_EQ(Tower("MilestoneRewardsClaimed").AsInt(), 1);
  EXPECT_EQ(Tower("BoxTowerSupports").Items().front().AsInt(), 10);

  // Nine boards are given and the tenth is collected in the level, which makes the 10/10 below.
  Send("boards 9");
  Send("reach board");
  WaitUntil("the last board to be tapped", [&] {
    if (!State()["tutorial"].IsNull()) Send("reach board");
    const Data board = Send("board");
    for (const Data& item : board["items"].Items()) {
      if (item["id"].AsString() != "BT_Board") continue;
      if (!item["x"].IsNull()) Send(fmt::format("tap {} {}", item["x"].AsFloat(), item["y"].AsFloat()));
      // A board is still in the heap, whether or not it could be tapped, so look again; the wait
      // ends when a reading finds none.
      return false;
    }
    return true;
  });
  Send("win");
  Send("reach home");
  WaitForText("10/10");
  Send("reach home");
  const int coins = State()["coins"].AsInt();
  Tap("CraftSupport");
  // Unlike the free support, a paid one can be declined.
  WaitUntil("a way out", [&] { return CanTap("Close"); });
  Tap("Build");
  WaitFor("tab", "BoxTower");
  EXPECT_EQ(State()["coins"].AsInt(), coins - 42);
  EXPECT_EQ(Tower("BoxTowerBoards").AsInt(), 0);
  // Supports are stored as lengths: the first covers 10, and the next covers what was built above
  // it.
  EXPECT_EQ(Tower("BoxTowerSupports").Items().back().AsInt(), Height() - 10);
}

TEST_F(BoxTowerJourney, ALossOrAnExitOnTheFailScreenFellsWhatIsNotSecured) {
  Unlock();
  ReachFirstMilestone();
  // Everything up to 10 is supported, so this loss costs nothing.
  Lose();
  WaitForText("Your tower is safe!");
  Send("reach home");

  // Five boxes raise the tower to 15, and the loss takes it back to 10.
  Send("boxes 5");
  Lose();
  WaitForText("Your tower toppled!");
  EXPECT_EQ(Height(), 10);
  Send("reach home");

  Send("boxes 2");
  Send("reach board");
  Send("clock 0.01");
  WaitForText("Out of Time!");
  // Restarting while the fail screen is open must not save the two boxes above the support.
  Launch();
  Send("reach home");
  EXPECT_EQ(Height(), 10);
  EXPECT_EQ(AnalyticsEvents(DataFolder(), "tower_collapse").size(), 1);
}

TEST_F(BoxTowerJourney, TheWeekEndsWithItsRankingAndTheNextStartsFromNothing) {
  Unlock();
  ReachFirstMilestone();
  Tap("ContestButton");
  WaitForPopUp("BoxTowerContestPopUp");

  const LaunchOptions next_week{.Now = "2027-03-09T10:00:00Z"};
  Launch(next_week);
  WaitForPopUp("BoxTowerContestPopUp");
  Tap("Play");
  WaitForPopUp("NewChallengePopUp");
  Tap("Continue");
  Send("reach home");
  EXPECT_EQ(State()["tab"].AsString(), "BoxTower");

  // A second launch at the same time shows that the new week's state was saved.
  Launch(next_week);
  Send("reach home");
  EXPECT_EQ(Height(), 0);
  EXPECT_TRUE(Tower("BoxTowerSupports").Items().empty());
  // The weekly level starts again at 1, while the other one stays at 2.
  EXPECT_EQ(Tower("CurrentWeeklyTowerLevel").AsInt(), 1);
  EXPECT_EQ(Tower("CurrentTowerLevel").AsInt(), 2);
}

/// The page holds the menu's popups back until the boxes of a level have dropped in, a minute and a half for these.
TEST_F(BoxTowerJourney, AutoplayLeavesThePageWhoseBoxesAreStillDroppingIn) {
  Launch({.Arguments = {"--ads", "fill", "--size", "540x960"}});
  Send("advance 39");
  Send("reach home");
  Tap("Buttons/BoxTower");
  Wait(3);
  Send("boxes 300");
  Wait(3);
  Tap("Buttons/Home");
  Wait(3);
  // The tap on Home has not left the page yet, which is the state that autoplay has to cope with.
  ASSERT_EQ(State()["tab"].AsString(), "BoxTower");
  const Data played = TrySend("autoplay 1");
  EXPECT_EQ(played.Get("won", 0), 1) << played.ToJson();
}

}  // namespace
}  // namespace Pellmar::Testing
