/*
 * Starts the game under differing conditions and checks what the way in shows, prints, counts and
 * keeps. Most tests launch through the fixture and read the screen or the save. One runs the
 * driver as a process to see its raw output, and another edits the closed game's store in between.
 * Files and damaged data must be in place before the launch that is to meet them.
 */
#include "engine/store/store.h"
#include "save/player_save.h"
#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

class LaunchJourney : public Journey {
 protected:
  void LaunchIntoGame() {
    Launch();
    WaitFor("scene", "Main");
    // The loading screen can outlast the change of scene, so it is given time to go.
    Wait(2);
  }

  int Sessions() { return Send("save")["cloud"]["SessionCount"].AsInt(); }

  /// A new player's way to the daily prizes.
  void OpenStore() {
    Launch();
    Send("advance 6");
    Send("reach home");
    Tap("Store");
  }

  /// The texts of the controls of this name that a tap would reach now.
  std::vector<std::string> ControlTexts(const std::string& name) {
    std::vector<std::string> texts;
    const Data ui = Send("ui");
    for (const Data& control : ui["controls"].Items()) {
      // A control may have no name, so the pointer is tested before it is read.
      const Data* found = control.Find("name");
      if (found != nullptr && found->AsString() == name) texts.push_back(control["text"].AsString());
    }
    return texts;
  }
};

TEST_F(LaunchJourney, ANewPlayerSeesTheSplashAndTheBarAndGetsIn) {
  Launch();
  Wait(0.9);
  EXPECT_EQ(State()["scene"].AsString(), "SplashScene");
  EXPECT_TRUE(Shows("Pellmar"));
  WaitFor("scene", "Main");
  EXPECT_TRUE(Shows("100%"));
  WaitUntil("the loading screen has gone", [this] { return !Shows("100%"); }, 5);
}

TEST_F(LaunchJourney, APlayersLaunchPrintsNothingAndATestersPrintsItsWholeStart) {
  const struct {
    std::string Fixtures;
    bool Tester;
  } cases[] = {{"assets", false}, {"testers", true}};
  for (const auto& [fixtures, tester] : cases) {
    SCOPED_TRACE(fixtures);
    // A new folder for each case, so neither finds data left by the other.
    const TemporaryFolder folder;
    Process game({ProgramPath("pellmar-drive"), "--data-dir", folder.Path(), "--now", "2027-03-01T10:00:00Z"},
                 {"PELLMAR_EXTRA_ASSETS=" + FixturePath(fixtures)}, true);
    for (const char* command : {"wait 4", "state", "quit"}) game.WriteLine(command);
    std::vector<std::string> logged;
    int answers = 0;
    // Every answer starts with the ok mark, and any other line counts as logged. The loop ends
    // when the output does, after "quit".
    while (const std::optional<std::string> line = game.ReadLine()) {
      if (line->starts_with("{\"ok\":true")) {
        ++answers;
      } else {
        logged.push_back(*line);
      }
    }
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_EQ(answers, 3);
    if (tester) {
      EXPECT_THAT(logged, testing::Contains("[Cv.SaveService] Initializing BasePlayerSave..."));
    } else {
      EXPECT_THAT(logged, testing::IsEmpty());
    }
  }
}

TEST_F(LaunchJourney, AnAdServiceThatNeverStartsHoldsTheFullBarForJustOverTenSeconds) {
  Launch({.Arguments = {"--ads", "silent"}});
  WaitUntil("the full bar", [this] { return Shows("100%"); }, 5);
  // The game is still loading 9.8 s after the bar fills and is in Main by 10.2 s, which sets the
  // wait for ads between the two.
  Wait(9.8);
  EXPECT_EQ(State()["scene"].AsString(), "LoadingScene");
  Wait(0.4);
  EXPECT_EQ(State()["scene"].AsString(), "Main");
  WaitUntil("the loading screen has gone", [this] { return !Shows("100%"); }, 5);
  EXPECT_EQ(State()["tab"].AsString(), "Game");
}

TEST_F(LaunchJourney, EachLaunchCountsOnceWhetherTheLastWasKilledOrClosed) {
  LaunchIntoGame();
  EXPECT_EQ(Sessions(), 1);
  Kill();
  LaunchIntoGame();
  EXPECT_EQ(Sessions(), 2);
  // Closed half a second in, while the splash is still up. This launch adds nothing, so four
  // launches leave a count of three.
  Launch();
  Wait(0.5);
  Quit();
  LaunchIntoGame();
  EXPECT_EQ(Sessions(), 3);
}

TEST_F(LaunchJourney, ADamagedCloudTextGivesANewGameWithTheSettingsKept) {
  LaunchIntoGame();
  Send("advance 2");
  Quit();
  // The store is opened here only after the game has quit, so the two do not write to it at once.
  Store::Open(DataFolder().Path());
  PlayerSave::Instance()->InitializeFromStore();
  PlayerSave::Instance()->SetMusicEnabled(false);
  App::Quit();
  // Cut after App::Quit(), so that a save on the way out cannot replace it. The first 200 bytes
  // are left, a text that breaks off midway.
  Store::SetString(PlayerSave::CloudKey, Store::GetString(PlayerSave::CloudKey).substr(0, 200));
  Store::Close();

  LaunchIntoGame();
  EXPECT_EQ(Sessions(), 1);
  EXPECT_EQ(State()["level"].AsInt(), 1);
  EXPECT_EQ(State()["tab"].AsString(), "Game");
  // Music lies in the local part of the save, which was not cut, while the session count and level
  // came from the cloud part.
  EXPECT_FALSE(Send("save")["local"]["Music"].AsBool());
}

TEST_F(LaunchJourney, ARemoteValueChangesItsOwnFieldAndNoOther) {
  // Names one field only, so the amounts for the life and the undo must stay as they were.
  DataFolder().Write("remote-config.json", R"({"DailyPrizeConfigs": {"CoinsAmount": 70}})");
  OpenStore();
  Wait(1);
  EXPECT_TRUE(Shows("70 x COINS"));
  EXPECT_TRUE(Shows("1 x LIFE"));
  EXPECT_TRUE(Shows("50 x UNDO"));
}

TEST_F(LaunchJourney, TheRandomPrizesSixHoursRunOnAfterARelaunch) {
  OpenStore();
  Tap("RandomPrize/Video");
  Tap("Collect");
  WaitUntil("the prize's timer", [this] { return CanTap("RandomPrize/Timer"); });
  Wait(2);
  // Matches from 5h 50m to 5h 59m, which leaves room for the seconds since the prize was taken.
  EXPECT_THAT(ControlTexts("Timer"), testing::Contains(testing::StartsWith("5h 5")));

  Launch({.Now = "2027-03-01T12:30:00Z"});
  WaitFor("scene", "Main");
  Wait(2);
  // The daily package greets the returning player.
  Tap("Close");
  Tap("Store");
  Wait(1);
  EXPECT_FALSE(CanTap("RandomPrize/Video"));
  // Of six hours, more than two and at most three must have passed for the text to begin with 3h.
  EXPECT_THAT(ControlTexts("Timer"), testing::Contains(testing::StartsWith("3h ")));
}

}  // namespace
}  // namespace Pellmar::Testing
