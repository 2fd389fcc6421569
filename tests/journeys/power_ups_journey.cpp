/*
 * Plays the game from launch through real popups and boards, and checks what the tools and
 * boosters do to the stock, the level's clock, the tray and the heap. The fixture's helpers send
 * text commands and pick numbers out of the replies. A test brings the game to a level, reads a
 * number, acts, waits for the effect and reads the number again. Order matters throughout: the
 * reading before must come ahead of the tap, and the waits are tuned to how long an effect lasts.
 */
#include <map>

#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

using ::testing::ElementsAre;

// Each helper sends its own query, so two calls see two moments of the game. Take a value into a
// local before acting if it is to be compared later.
class PowerUpsJourney : public Journey {
 protected:
  /// A new player's way to the popup that begins this level.
  void ReachLevelBegin(int level) {
    Launch();
    // A new player stands at level 1, so reaching a level takes one win fewer than its number:
    // nine wins for level 10.
    Send(fmt::format("advance {}", level - 1));
    Send("reach home");
    Tap("PlayButton");
    WaitForPopUp("LevelBeginPopUp");
  }

  void ReachBoard(int level) {
    ReachLevelBegin(level);
    Send("reach board");
    // Lets the drop of the items end, so that taps and counts meet a heap at rest.
    Wait(2);
  }

  // Reads the stock from the cloud save, not from the button, so a check on it also shows that the
  // use was recorded there. A type without an entry counts as 0.
  int Inventory(const std::string& type) {
    const Data save = Send("save");
    for (const Data& entry : save["cloud"]["PowerUpsSaveData"]["PowerUpsData"].Items()) {
      if (entry["PowerUpType"].AsString() == type) return entry["Inventory"].As<int>();
    }
    return 0;
  }

  float TimeLeft() { return Send("board")["time_left"].As<float>(); }
  std::vector<std::string> Tray() { return Send("board")["tray"].As<std::vector<std::string>>(); }

  /// The board's items whose `key` has this value.
  std::vector<Data> Items(const std::string& key, const std::string& value) {
    const Data board = Send("board");
    std::vector<Data> items;
    for (const Data& item : board["items"].Items()) {
      if (item[key].AsString() == value) items.push_back(item);
    }
    return items;
  }

  /// Taps the first of them that is in sight, and gives its id.
  std::string TapItem(const std::string& key, const std::string& value) {
    for (const Data& item : Items(key, value)) {
      // An item without a position cannot be tapped. When none has one, the failure below is not
      // fatal: the test goes on with an empty id.
      if (item["x"].IsNull()) continue;
      Send(fmt::format("tap {} {}", item["x"].As<int>(), item["y"].As<int>()));
      return item["id"].AsString();
    }
    ADD_FAILURE() << "No " << value << " is in sight";
    return {};
  }

  /// Of the items that no goal card asks for, largest first.
  std::vector<int> ExtraGroupSizes() {
    std::map<std::string, int> groups;
    // The comparison adds 1 for a Common item and 0 for another. Even the 0 creates the id's
    // entry, so a group with no Common item is still listed, with size 0, at the end after the
    // sort.
    for (const Data& item : Items("type", "Extra")) groups[item["id"].AsString()] += item["category"] == Data("Common");
    std::vector<int> sizes;
    for (const auto& [id, size] : groups) sizes.push_back(size);
    std::ranges::sort(sizes, std::greater());
    return sizes;
  }

  std::vector<std::string> Controls() {
    const Data ui = Send("ui");
    std::vector<std::string> names;
    for (const Data& control : ui["controls"].Items()) names.push_back(control["name"].AsString());
    return names;
  }

  /// A new player's first triple, the only one that the first level's lesson lets through.
  void FollowTheFirstLevelsFinger() {
    Launch();
    Send("reach board");
    WaitFor("tutorial", "Level1");
    Wait(1);
    for (int twin = 0; twin < 3; ++twin) {
      // Read anew on each turn, because a tap changes the board. The lesson must leave exactly one
      // Common item within reach, at index 6 each time.
      const std::vector<Data> items = Items("category", "Common");
      ASSERT_EQ(std::ranges::count_if(items, [](const Data& item) { return !item["x"].IsNull(); }), 1);
      ASSERT_FALSE(items[6]["x"].IsNull());
      TapItem("category", "Common");
    }
  }

  // Measures the level's clock against the time waited: 0 means that it stood still, and a result
  // equal to the argument means that it ran at full speed.
  float SecondsSpentIn(double seconds) {
    const float before = TimeLeft();
    Wait(seconds);
    return before - TimeLeft();
  }
};

TEST_F(PowerUpsJourney, ANewPlayerFollowsTheFingerIsShownTheGoalCardsAndLandsInTheComboTutorial) {
  FollowTheFirstLevelsFinger();

  // The cards are shown while the board plays on, past the first card's leaving, until a second one has gone.
  WaitFor("tutorial", "GoalItems");
  Wait(2);
  EXPECT_EQ(State()["tutorial"], Data("GoalItems"));
  EXPECT_EQ(State()["playing"], Data(true));
  EXPECT_TRUE(Shows("Each card shows what is left to pack. Clear them all!"));
  const auto goals = Send("board")["goals"].As<OrderedMap<std::string, int>>();
  ASSERT_EQ(goals.size(), 2);
  // Three of one id clear the first card. The 3 that must then be left belong to the second, so
  // the lesson ends while the level still has to be won.
  for (int twin = 0; twin < 3; ++twin) TapItem("id", goals.begin()->first);
  WaitFor("tutorial", Data());
  EXPECT_EQ(GoalsLeft(), 3);
  EXPECT_EQ(Send("attempt")["won"], Data(true));

  Tap("Continue");
  WaitFor("tutorial", "Combo");
  EXPECT_EQ(State()["level"], Data(2));
  EXPECT_EQ(SecondsSpentIn(2), 0);
  Tap("Got it!");
  WaitFor("playing", true);
  EXPECT_NEAR(SecondsSpentIn(1), 1, 0.05);
}

// It would otherwise cover the pause popup.
TEST_F(PowerUpsJourney, TheGoalCardsLessonGivesWayToThePausePopUp) {
  FollowTheFirstLevelsFinger();
  WaitFor("tutorial", "GoalItems");
  Tap("Pause");
  WaitForPopUp("PausePopup");
  WaitFor("tutorial", Data());
  EXPECT_EQ(State()["popups"].Size(), 1);
  Tap("Resume");
  WaitFor("playing", true);
  EXPECT_EQ(Send("attempt")["won"], Data(true));
}

TEST_F(PowerUpsJourney, TheMagnetIsTaughtOnceIsFreeOnceAndItsRestockAndTheNextWinOutliveTheGame) {
  Launch();
  Send("advance 2");
  Tap("Continue");
  WaitForPopUp("CharacterNewPopUp");
  Tap("Continue");
  WaitFor("tutorial", "StarProgress");
  Tap("PlayButton");
  Tap("Buttons/Play");
  WaitFor("tutorial", "Magnet");
  EXPECT_EQ(SecondsSpentIn(2), 0);
  // Back must neither end the lesson nor open another way out: the Magnet stays the only control.
  Send("back");
  EXPECT_THAT(Controls(), ElementsAre("Magnet"));
  EXPECT_EQ(State()["playing"], Data(false));

  const int stock = Inventory("Magnet");
  const int goals = GoalsLeft();
  Tap("Magnet");
  WaitFor("tutorial", Data());
  EXPECT_NEAR(SecondsSpentIn(1.5), 1.5, 0.05);
  EXPECT_EQ(GoalsLeft(), goals - 3);
  EXPECT_EQ(Inventory("Magnet"), stock);

  // Uses up the stock one by one: from 3, the save must read 2, 1 and 0. The wait lets one use
  // finish before the next tap. Only with nothing left does the tap after the loop open the
  // purchase.
  for (int left = stock - 1; left >= 0; --left) {
    Tap("Magnet");
    EXPECT_EQ(Inventory("Magnet"), left);
    Wait(1.1);
  }
  const int coins = State()["coins"].As<int>();
  Tap("Magnet");
  WaitForPopUp("PowerUpPurchasePopUp");
  EXPECT_EQ(SecondsSpentIn(1), 0);
  EXPECT_TRUE(Shows("+3"));
  Tap("Buy");
  // What was bought flies to its button.
  const Data shown = Send("effects")["effects"];
  // The iterator points into the reply held in `shown`, which must therefore outlive the checks on
  // it.
  const auto flight =
      std::ranges::find_if(shown.Items(), [](const Data& e) { return e["name"].AsString() == "PowerUpReward"; });
  ASSERT_NE(flight, shown.Items().end());
  EXPECT_EQ((*flight)["aims"]["Icon"], Data(true));
  WaitFor("playing", true);
  // The stock was 0 before the purchase, so the restock alone accounts for the 3.
  EXPECT_EQ(Inventory("Magnet"), 3);
  EXPECT_LT(State()["coins"].As<int>(), coins);
  EXPECT_NEAR(SecondsSpentIn(1), 1, 0.05);
  const int paid = State()["coins"].As<int>();

  Launch();
  WaitFor("scene", "Main");
  EXPECT_EQ(Inventory("Magnet"), 3);
  EXPECT_EQ(State()["coins"].As<int>(), paid);
  Send("level 3");
  WaitFor("playing", true);
  EXPECT_TRUE(State()["tutorial"].IsNull());

  // Killed two seconds after a win, while its popup is still up.
  ASSERT_EQ(Send("attempt")["won"], Data(true));
  Wait(2);
  const Data before = KillAndRelaunchKeepingProgress();
  // The state from before the kill still names the level just won. If that was 3, the relaunched
  // game must stand at 4, or the win was lost.
  EXPECT_EQ(State()["level"].AsInt(), before["level"].AsInt() + 1);
}

TEST_F(PowerUpsJourney, UnlimitedMinutesAddUpShowOnTheButtonAndRunOnAfterARelaunch) {
  ReachBoard(6);
  const auto undo = [this] {
    const Data ui = Send("ui");
    for (const Data& control : ui["controls"].Items()) {
      // A control may come without a name, hence the pointer and its null check before the
      // comparison.
      if (const Data* name = control.Find("name"); name != nullptr && name->AsString() == "Undo") {
        return control["text"].AsString();
      }
    }
    return std::string("none");
  };
  Send("reward PowerUp_Undo Time 30");
  // 1200 seconds are 20 of the 30 minutes, which leaves 10. The second reward must then show 40:
  // it adds to the rest, where a replacement would show 30. The second matcher allows for the half
  // second waited.
  Send("skip 1200");
  Wait(0.5);
  EXPECT_THAT(undo(), testing::AnyOf(testing::StartsWith("10m 0s"), testing::StartsWith("9m 59s")));
  Send("reward PowerUp_Undo Time 30");
  Wait(0.5);
  EXPECT_THAT(undo(), testing::AnyOf(testing::StartsWith("40m 0s"), testing::StartsWith("39m 59s")));
  const int stock = Inventory("Undo");
  Tap("Undo");
  EXPECT_EQ(Inventory("Undo"), stock);

  Launch({.Now = "2027-03-01T10:40:00Z"});
  Send("reach board");
  WaitFor("playing", true);
  Wait(1);
  EXPECT_THAT(undo(), testing::ContainsRegex("^[0-9]+m [0-9]+s"));
}

TEST_F(PowerUpsJourney, UndoFreezeAndShuffleActOnTheTrayTheClockAndTheHeap) {
  ReachBoard(10);
  const int undos = Inventory("Undo");
  // With an empty tray there is nothing to take back, so the tap must cost nothing.
  Tap("Undo");
  EXPECT_EQ(Inventory("Undo"), undos);
  const int goals = GoalsLeft();
  // The Extra item goes in first and the Goal item second. Undo takes back only the latest, so the
  // tray keeps the Extra one and the goal count returns to its start.
  const std::string extra = TapItem("type", "Extra");
  TapItem("type", "Goal");
  Wait(1);
  Tap("Undo");
  Wait(1);
  EXPECT_THAT(Tray(), ElementsAre(extra));
  EXPECT_EQ(GoalsLeft(), goals);
  EXPECT_EQ(Inventory("Undo"), undos - 1);

  Tap("Freeze");
  // Adds up play under the freeze: 1 + 1.8 + 1.8 = 4.6 seconds, with two pauses of 10 seconds that
  // must not use it up. Of the next 1.4 seconds about 1 is spent, so the freeze covers 5 seconds
  // of play.
  float still = SecondsSpentIn(1);
  for (int pause = 0; pause < 2; ++pause) {
    Send("back");
    Wait(10);
    Send("back");
    still += SecondsSpentIn(1.8);
  }
  EXPECT_EQ(still, 0);
  EXPECT_NEAR(SecondsSpentIn(1.4), 1, 0.15);

  const int shuffles = Inventory("Shuffle");
  const std::vector<Data> before = Items("category", "Common");
  Tap("Shuffle");
  Wait(1.7);
  // The first shuffle is still at work after 1.7 seconds, so this tap must cost nothing. The one
  // at the end, 0.4 seconds later, is charged again.
  Tap("Shuffle");
  EXPECT_EQ(Inventory("Shuffle"), shuffles - 1);
  Wait(0.4);
  const std::vector<Data> after = Items("category", "Common");
  ASSERT_EQ(after.size(), before.size());
  int unmoved = 0;
  // Compares by index, which needs both lists to have the same length. Up to two items may keep
  // their x by chance.
  for (std::size_t i = 0; i < after.size(); ++i) unmoved += !after[i]["x"].IsNull() && after[i]["x"] == before[i]["x"];
  EXPECT_LT(unmoved, 3);
  Tap("Shuffle");
  EXPECT_EQ(Inventory("Shuffle"), shuffles - 2);
}

// The drop falls at a gravity of its own, which eases to that of play: a shuffle at once leaves the gravity of play.
TEST_F(PowerUpsJourney, AShuffleJustAfterTheDropLeavesTheGravityOfPlay) {
  // ReachBoard would not do here: its wait of two seconds would let the drop pass before the
  // shuffle.
  ReachLevelBegin(10);
  Send("reach board");
  const Data during = Send("heap")["gravity"];
  Tap("Shuffle");
  Wait(6);
  const Data after = Send("heap")["gravity"];
  EXPECT_LT(during[1].AsFloat(), -41);
  EXPECT_FLOAT_EQ(after[1].AsFloat(), -40);
  EXPECT_FLOAT_EQ(after[0].AsFloat(), 0);
}

TEST_F(PowerUpsJourney, AToolTaughtAfterTheStartCanBeUsedAndEndsItsLesson) {
  ReachBoard(9);
  std::map<std::string, std::vector<Data>> common;
  for (const Data& item : Items("category", "Common")) {
    // Groups the Common items in sight by id, to find three alike whose tapping brings on the
    // lesson. Their positions are read once and used for all three taps.
    if (!item["x"].IsNull()) common[item["id"].AsString()].push_back(item);
  }
  const auto triple = std::ranges::find_if(common, [](const auto& group) { return group.second.size() >= 3; });
  ASSERT_NE(triple, common.end());
  for (int i = 0; i < 3; ++i) {
    const Data& item = triple->second[i];
    Send(fmt::format("tap {} {}", item["x"].As<int>(), item["y"].As<int>()));
  }
  WaitFor("tutorial", "Freeze");
  Tap("Skip");
  EXPECT_THAT(Controls(), ElementsAre("Freeze"));

  const int freezes = Inventory("Freeze");
  Tap("Freeze");
  WaitFor("tutorial", Data());
  EXPECT_EQ(Inventory("Freeze"), freezes);
  Wait(0.5);
  EXPECT_EQ(SecondsSpentIn(2), 0) << "the clock stands still while the freeze lasts";
}

TEST_F(PowerUpsJourney, AFreezeWaitsThroughAQuitThatIsTakenBackAndEndsWithItsLevel) {
  ReachBoard(10);
  Tap("Freeze");
  Send("back");
  Tap("Home");
  Wait(10);
  Tap("Continue");
  WaitFor("playing", true);
  // The freeze still has its 5 seconds after the quit was taken back: 4 pass here with the clock
  // still, and about 1 of the next 2 is spent.
  EXPECT_EQ(SecondsSpentIn(4), 0);
  EXPECT_GT(SecondsSpentIn(2), 0.5);

  Tap("Freeze");
  Send("level 10");
  WaitFor("playing", true);
  // The clock runs at once, so the freeze did not carry over into the restarted level, and a new
  // one can be bought from the stock.
  EXPECT_NEAR(SecondsSpentIn(1), 1, 0.05);
  const int freezes = Inventory("Freeze");
  Tap("Freeze");
  EXPECT_EQ(Inventory("Freeze"), freezes - 1);
}

TEST_F(PowerUpsJourney, ABoosterLessonEndedOnHomeLeavesTheLastLevelsClockStill) {
  ReachLevelBegin(11);
  Wait(2);
  EXPECT_EQ(State()["tutorial"], Data("RemoveItems"));
  Tap("RemoveItems/Body");
  WaitFor("tutorial", Data());
  Send("back");
  const int lives = State()["lives"].As<int>();
  // A clock left running at home could end the last level, cost a life and bring up a popup. None
  // of this may happen.
  Wait(200);
  EXPECT_EQ(State()["popups"].Size(), 0);
  EXPECT_EQ(State()["lives"].As<int>(), lives);
}

TEST_F(PowerUpsJourney, ABoosterIsTaughtOnItsPopUpAndBothFireAtTheStartOfALevel) {
  ReachLevelBegin(12);
  Wait(2);
  Send("back");
  EXPECT_EQ(State()["tutorial"], Data("ExtraTime"));
  EXPECT_THAT(Controls(), ElementsAre("Body"));
  Tap("ExtraTime/Body");
  WaitFor("tutorial", Data());
  const int clocks = Inventory("ExtraTime");
  Send("advance 1");
  EXPECT_EQ(Inventory("ExtraTime"), clocks);

  Send("reach home");
  const int rockets = Inventory("RemoveItems");
  const int hourglasses = Inventory("ExtraTime");
  for (const char* control : {"PlayButton", "RemoveItems/Body", "ExtraTime/Body", "Buttons/Play"}) Tap(control);
  WaitForPopUp("BoosterRevealPopUp");
  // Read while the reveal is still up, before the boosters have acted. Back then cuts the reveal
  // short.
  const float time = TimeLeft();
  const std::vector<int> groups = ExtraGroupSizes();
  Send("back");
  WaitFor("playing", true);
  EXPECT_NEAR(TimeLeft(), time + 60, 0.5);
  // The sizes run from largest to smallest, and the rocket removes the two largest groups: {9, 6,
  // 3, 3} must become {3, 3}. This needs at least two groups on the board.
  EXPECT_EQ(ExtraGroupSizes(), std::vector(groups.begin() + 2, groups.end()));
  EXPECT_EQ(Inventory("RemoveItems"), rockets - 1);
  EXPECT_EQ(Inventory("ExtraTime"), hourglasses - 1);
}

}  // namespace
}  // namespace Pellmar::Testing
