/*
 * Checks the tower's daily list: finishing it pays a reward once, and a task is swapped only after
 * a whole video. Each test writes its own small pool of tasks before the first launch, then plays
 * until the tower has a support, which opens the list. Results are read from the tower's part of
 * the save as well as from the screen.
 */
#include <fstream>

#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

class ToDoListJourney : public Journey {
 protected:
  /// With the tower from level 4, and `pool` as the tasks of a list of `limit`.
  void Configure(int limit, const std::string& pool) {
    // The doubled braces come out as single ones, while the braces inside pool are left alone
    // because it is an argument. The stream is a temporary, so the file is closed before the next
    // launch reads it.
    std::ofstream(DataFolder().Path() + "/remote-config.json") << fmt::format(
        R"({{"BoxTowerConfigs": {{"UnlockLevel": 4}}, "BoxTowerToDoConfig": {{"DailyTaskLimit": {}, "ToDoTasks": [{}]}}}})",
        limit, pool);
  }
  /// The first milestone brings a free support, and that the list's tutorial.
  void PlayUntilTheListOpens() {
    Launch();
    Send("advance 3");
    // How many levels the first support takes is not fixed, so they are passed one at a time; the
    // limit of 12 ends the loop if none comes.
    while (!HasSupport() && State()["level"].AsInt() < 12) {
      Send("advance 1");
      Send("reach home");
    }
    OpenTower();
  }
  bool HasSupport() { return Tower()["TotalSupportsCrafted"].AsInt() > 0; }
  void OpenTower() {
    Send("reach home");
    // Tapped only from another tab, as the game may already be showing the tower.
    if (State()["tab"].AsString() != "BoxTower") Tap("Buttons/BoxTower");
    Wait(1);
  }
  Data Tower() { return Send("save")["cloud"]["BoxTowerSaveData"]; }
};

TEST_F(ToDoListJourney, AFinishedListShootsItsBoxAndPaysOnce) {
  Configure(1, R"({"ID": "ANY_ITEMS", "ToDoType": 2, "Target": {"Min": 3, "Max": 3}})");
  PlayUntilTheListOpens();
  Tap("Task1");
  Wait(1);
  EXPECT_TRUE(Shows("0/1"));
  EXPECT_TRUE(Shows("bonus boxes"));
  Wait(5);
  EXPECT_FALSE(Shows("bonus boxes"));

  Send("autoplay 1");
  OpenTower();
  // The date stays empty until the reward has been given.
  WaitUntil("the list's reward", [&] { return !Tower()["ToDoListRewardDate"].AsString().empty(); });
  EXPECT_EQ(Tower()["ToDoBoxesIndex"].Size(), 1);

  // A later launch on a pinned date must show the list as finished without celebrating it again.
  Launch({.Now = "2027-03-01T15:00:00Z"});
  OpenTower();
  EXPECT_FALSE(Shows("All done"));
  EXPECT_TRUE(Shows("1/1"));
  EXPECT_FALSE(CanTap("Swap"));
}

TEST_F(ToDoListJourney, OnlyAVideoWatchedToItsEndSwapsATask) {
  Configure(1, R"({"ID": "CHAPTER", "ToDoType": 3, "Target": {"Min": 9, "Max": 9}},
                  {"ID": "MILESTONE", "ToDoType": 12, "Target": {"Min": 9, "Max": 9}})");
  PlayUntilTheListOpens();
  // Either of the two tasks may come first. With a list of one, a swap has to bring the other, so
  // only the change is checked.
  const bool chapter_first = Shows("Chapter");
  Tap("Swap");
  Wait(1);
  // Closing the video early must leave the count of replaced tasks at 0.
  Tap("RewardedAd/Close");
  Wait(2);
  EXPECT_EQ(Tower()["TotalDailyTasksReplaced"].AsInt(), 0);
  Tap("Swap");
  Tap("Collect");
  Wait(2);
  EXPECT_EQ(Tower()["TotalDailyTasksReplaced"].AsInt(), 1);
  EXPECT_NE(Shows("Chapter"), chapter_first);
}

}  // namespace
}  // namespace Pellmar::Testing
