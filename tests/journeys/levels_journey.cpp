/*
 * Plays levels by sending text commands to a running game and checks what its board, state and
 * save report back. Each test brings the player to a level with commands such as advance, level or
 * autoplay, then acts by taps, a shortened clock or the win command. Drops and popups take time,
 * so the tests wait for an effect before they read the values that depend on it.
 */
#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

class LevelsJourney : public Journey {
 protected:
  // Asks the game anew on each call, so a condition inside WaitUntil sees boosters arrive. Items
  // without a position are counted too, which is why TapItem has to look for one that has an x.
  std::vector<Data> OnBoard(const std::string& id) {
    std::vector<Data> items = Send("board")["items"].Items();
    std::erase_if(items, [&](const Data& item) { return item["id"].AsString() != id; });
    return items;
  }

  void TapItem(const std::string& id) {
    const std::vector<Data> items = OnBoard(id);
    const auto in_sight = std::ranges::find_if(items, [](const Data& item) { return !item["x"].IsNull(); });
    ASSERT_NE(in_sight, items.end()) << id;
    Send(fmt::format("tap {} {}", (*in_sight)["x"].AsDouble(), (*in_sight)["y"].AsDouble()));
  }

  int Stars() { return Send("save")["cloud"]["MetaProgressSaveData"]["CurrentStars"].AsInt(); }

  void RunOutOfTime() {
    WaitFor("playing", true);
    Send("clock 0.01");
    WaitUntil("the time is up", [&] { return Shows("Out of Time!"); });
    Wait(0.5);
  }
};

TEST_F(LevelsJourney, ANewPlayerWinsTheOpeningLevelsByTaps) {
  Launch();
  Send("autoplay 1");
  EXPECT_EQ(Stars(), 0);
  Send("autoplay 1");
  EXPECT_EQ(Stars(), 1);
  EXPECT_EQ(Send("autoplay 12")["lost"], 0);
  Send("reach home");
  // Two single levels and twelve more, counted from level 1, make 14, so the next one is 15.
  EXPECT_EQ(State()["level"], 15);
}

// The transition, the goal cards' reveal and the drop together leave the player waiting two seconds at most.
TEST_F(LevelsJourney, TheBoardTakesTapsWithinTwoSecondsOfPlay) {
  Launch();
  Send("advance 4");
  Send("reach home");
  Tap("PlayButton");
  WaitForPopUp("LevelBeginPopUp");
  Wait(1);
  Tap("Play");
  double waited = 0;
  // A level that never starts ends the loop at about 5 seconds and fails the upper bound below
  // instead of hanging.
  while (!State()["playing"].AsBool() && waited < 5) {
    Wait(0.05);
    waited += 0.05;
  }
  EXPECT_LE(waited, 2.0);
  EXPECT_GT(waited, 1.0) << "the reveal was skipped";
}

TEST_F(LevelsJourney, AStreakOfTwoDropsTwoOfEachBooster) {
  Launch();
  Send("advance 32");
  Send("reach board");
  WaitUntil("the boosters drop", [&] { return OnBoard("BO_ExtraTime").size() == 2; });
  EXPECT_EQ(OnBoard("BO_RemoveItems").size(), 2);
  Wait(2);

  const double time_left = Send("board")["time_left"].AsDouble();
  TapItem("BO_ExtraTime");
  WaitUntil("the time is added", [&] { return Send("board")["time_left"].AsDouble() > time_left + 25; }, 5);
  const std::size_t items = Send("board")["items"].Size();
  TapItem("BO_RemoveItems");
  WaitUntil("a group is removed", [&] { return Send("board")["items"].Size() <= items - 4; }, 5);
}

TEST_F(LevelsJourney, AGeneratedRoundKeepsItsGoalsOnARetryAndEarnsNoStar) {
  Launch();
  Send("advance 2");
  const int stars = Stars();
  Send("level 100001");
  Send("reach board");
  ASSERT_EQ(State()["level"], 100001);
  EXPECT_TRUE(Shows("Round 1"));
  const Data goals = Send("board")["goals"];
  ASSERT_GT(goals.Size(), 0);

  RunOutOfTime();
  Tap("FreeButton");
  // The free button lets play go on after the first end, so the clock has to run out once more
  // before the loss can be taken.
  RunOutOfTime();
  Send("back");
  WaitUntil("the loss is confirmed", [&] { return Shows("You will lose"); });
  Wait(0.5);
  // The first back only raises the warning; this one accepts the loss.
  Send("back");
  Tap("TryAgain");
  Send("reach board");
  ASSERT_EQ(State()["level"], 100001);
  EXPECT_EQ(Send("board")["goals"].ToJson(), goals.ToJson());

  EXPECT_EQ(Send("autoplay 1")["won"], 1);
  EXPECT_EQ(Stars(), stars);
}

TEST_F(LevelsJourney, TheCrownsBoostersGrowWithTheStreakUpToThree) {
  Launch();
  Send("advance 32");
  // The streak starts at two, a win lifts it to three, and the last round shows that another win
  // adds nothing.
  for (const std::size_t pairs : {2, 3, 3}) {
    Send("reach board");
    WaitUntil(fmt::format("{} boosters of each kind", pairs), [&] { return OnBoard("BO_ExtraTime").size() == pairs; });
    // The wait above ends as soon as the count is met, so this leaves time for a surplus booster
    // to show up.
    Wait(2);
    EXPECT_EQ(OnBoard("BO_ExtraTime").size(), pairs);
    EXPECT_EQ(OnBoard("BO_RemoveItems").size(), pairs);
    Send("win");
  }
}

}  // namespace
}  // namespace Pellmar::Testing
