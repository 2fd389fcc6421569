/*
 * Launches the game from its first scenes and checks how long each stage lasts, what reaches the
 * main scene and how damaged files stop it. The tests write assets or saved data first, load a
 * scene, then run frames until a condition holds or 30 seconds of game time pass. Where a test
 * launches more than once, `App::Quit` ends one launch before the next begins.
 */
#include "app/launch.h"
#include "app/game_controller.h"

#include "config/ads_config.h"
#include "config/config_controller.h"
#include "core/dispatcher_helper.h"
#include "engine/core/plain_file.h"
#include "engine/text/text.h"
#include "engine/time/wall_clock.h"
#include "offers/prizes/daily_prize_controller.h"
#include "save/player_save.h"
#include "support/engine_test.h"
#include "support/log_capture.h"
#include "ui/loading_screen_controller.h"

namespace Pellmar::Testing {
namespace {

class LaunchTest : public EngineTest {
 protected:
  /// The game time that passed; far too much when the condition never held.
  static double SecondsUntil(const std::function<bool()>& condition) {
    const double start = Clock::Time();
    while (!condition() && Clock::Time() - start < 30) RunFrames();
    // A caller needs an upper bound on the result, since a timeout returns about 30 rather than
    // failing by itself.
    return Clock::Time() - start;
  }

  static bool InMain() { return Scenes::CurrentName() == "Main"; }

  /// The seconds from the bar's "100%" to "Main".
  static double WaitAtFullBar(bool service_ready) {
    // Set before the scene loads, so that the loading screen finds the condition in place. The
    // time taken to reach "100%" is dropped, and only the wait after it is returned.
    LoadingScreenController::AwaitService([service_ready] { return service_ready; });
    Scenes::LoadNow("LoadingScene");
    SecondsUntil([] { return Scenes::World().FindDeep("Bar/Label")->Get<Text>()->PlainText() == "100%"; });
    return SecondsUntil(InMain);
  }
};

TEST_F(LaunchTest, AServiceThatIsNeverReadyHoldsTheFullBarForTenSeconds) {
  // Main holds nothing but a camera here, so the test itself has to report the game as loaded
  // further down.
  WriteAsset("Scenes/Main.yaml", "/Camera: {Camera: {}}");
  EXPECT_LT(WaitAtFullBar(true), 0.05);
  App::Quit();
  EXPECT_NEAR(WaitAtFullBar(false), 10, 0.05);

  // The screen is looked up after Main has become current, so it outlives its own scene. Two more
  // seconds do not close it; only `SetLoaded(true)` does, within half a second.
  const Ref<LoadingScreenController> screen = Scenes::Find<LoadingScreenController>();
  RunSeconds(2);
  EXPECT_TRUE(screen->IsActiveAndEnabled());
  LoadingScreenController::SetLoaded(true);
  EXPECT_LT(SecondsUntil([&] { return !screen->IsActiveAndEnabled(); }), 0.5);
}

TEST_F(LaunchTest, TheSplashLastsASecondAndItsDispatcherAndRemoteValuesReachTheGame) {
  // The remote values must lie in the data folder before the first scene loads. The 77 is then
  // looked for in the config, which shows that the file was read.
  DataFolder().Write("remote-config.json", R"({"AdsConfig": {"_InterstitialData": {"_StartLevel": 77}}})");
  const LogCapture errors;
  Scenes::LoadNow(FirstScene);
  EXPECT_NEAR(SecondsUntil([] { return Scenes::CurrentName() == "LoadingScene"; }), 1, 0.04);
  EXPECT_LT(SecondsUntil(LoadingScreenController::IsLoaded), 3);
  // Exactly one: the dispatcher is neither lost nor doubled on the way through the scenes.
  EXPECT_EQ(Scenes::FindAll<DispatcherHelper>().size(), 1);
  EXPECT_EQ(Config<AdsConfig>().InterstitialData().StartLevel(), 77);

  // What the scenes must hold for the start-up to reach every controller.
  EXPECT_THAT(errors.Lines, testing::Not(testing::Contains(testing::StartsWith("[Core]"))));
  EXPECT_TRUE(Scenes::Find<Gameplay::GameController>()->IsActiveAndEnabled());
  EXPECT_EQ(Scenes::Find<PlayerSave>()->GetNode().Parent()->Name(), "Controllers") << "a created one has no parent";
  // The search takes in inactive ones too, so a controller that is switched off still counts among
  // the three and is then named by the check below.
  const auto prizes = Scenes::FindAll<Offers::DailyPrizeController>(Search::All);
  EXPECT_EQ(prizes.size(), 3);
  for (const auto& prize : prizes) EXPECT_TRUE(prize->IsActiveAndEnabled()) << prize->GetNode().Name();
}

TEST_F(LaunchTest, TheGameStartsWithTheClockAtEitherEndOfTheCalendar) {
  const TimeSpan year = TimeSpan::FromDays(365);
  // The year limits below rule out plain arithmetic on these dates: 9999 plus one year and minus
  // two would end in 9998, above the 9000 allowed. The start-up and both jumps must also pass
  // without a fault.
  for (const DateTime now : {DateTime(9999, 12, 30, 10, 0, 0), DateTime(), DateTime(1970, 1, 1)}) {
    SCOPED_TRACE(now.ToString());
    WallClock::Simulate(now);
    Scenes::LoadNow(FirstScene);
    EXPECT_LT(SecondsUntil([] { return InMain() && LoadingScreenController::IsLoaded(); }), 5);
    for (const TimeSpan skip : {year, -year * 2}) {
      WallClock::Skip(skip);
      RunSeconds(1);
    }
    EXPECT_EQ(TakeFaults(), 0) << LastFault();
    EXPECT_GE(WallClock::UtcNow().Year(), 1000);
    EXPECT_LE(WallClock::UtcNow().Year(), 9000);
    App::Quit();
  }
}

// One case: `Text` replaces the asset at `File`, and `Name` becomes the last part of the test's
// name, so it must be unique and hold only letters, digits and underscores.
struct DamagedAsset {
  std::string Name;
  std::string File;
  std::string Text;
};

// GoogleTest finds this by its name and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const DamagedAsset& damaged, std::ostream* stream) {
  *stream << damaged.Name;
}

class DamagedAssetLaunch : public LaunchTest, public testing::WithParamInterface<DamagedAsset> {};

TEST_P(DamagedAssetLaunch, StopsWithASentenceThatNamesTheFile) {
  WriteAsset(GetParam().File, GetParam().Text);
  Scenes::LoadNow(FirstScene);
  EXPECT_LT(SecondsUntil(App::IsQuitRequested), 10);
  // In the player's words alone: what the reader said is for standard error.
  EXPECT_THAT(App::StopReason(), testing::MatchesRegex("The game's file .*" + GetParam().File +
                                                       " is damaged. Installing the game again mends it."));
  // `MatchesRegex` has to match the whole reason, so any further detail would fail above. The line
  // for standard error repeats the reason and goes on in brackets.
  EXPECT_THAT(App::StopLine(), testing::StartsWith(App::StopReason() + " ("));
  TakeFaults();
}

// The empty first argument leaves out the prefix. The cases cover two kinds of damage: text that
// breaks off or does not parse, and text that parses but holds a value of another type.
INSTANTIATE_TEST_SUITE_P(
    , DamagedAssetLaunch,
    testing::Values(DamagedAsset{"ATruncatedLevelFile", "Levels/Audrey.json",
                                 R"({"levelsData": {"PackID": "Audrey", "Levels": [{"LevelNo": 1, "Ti)"},
                    DamagedAsset{"ALevelFileOfWrongTypes", "Levels/Audrey.json",
                                 R"({"levelsData": {"PackID": "Audrey", "Levels": [{"LevelNo": "one"}]}})"},
                    // Read first by a view rather than by the start-up.
                    DamagedAsset{"ALaterPacksLevelFile", "Levels/Molly.json",
                                 R"({"levelsData": {"PackID": "Molly", "Levels": [{"LevelNo": 1, "Ti)"},
                    DamagedAsset{"ATruncatedTranslationTable", "Localization/en.json", R"({"PLAY": "Pl)"},
                    DamagedAsset{"AnUnclosedConfig", "Configs/Economy/LivesSystemConfigs.config.yaml",
                                 "_ConfigID: LivesSystemConfigs\n  : [unclosed"},
                    DamagedAsset{"AConfigOfWrongTypes", "Configs/Economy/LivesSystemConfigs.config.yaml",
                                 "{_IsRemote: [true]}"}),
    [](const auto& info) { return info.param.Name; });

TEST_F(LaunchTest, ASceneCutShortAfterAWholeEntryStopsTheLaunch) {
  for (const std::string scene : {"SplashScene", "LoadingScene", "Main"}) {
    SCOPED_TRACE(scene);
    const std::string file = "Scenes/" + scene + ".yaml";
    // The cut falls at the last line that starts with a slash and keeps the line break before it:
    // "/A: {}\n/B: {}\n" becomes "/A: {}\n". That is valid text, so a parse error alone cannot
    // reveal the loss.
    const std::string whole = Engine::ReadPlainFile(Assets::DefaultRoot() + "/" + file).value();
    // Without its last node, what remains still reads.
    WriteAsset(file, whole.substr(0, whole.rfind("\n/") + 1));
    Scenes::LoadNow(FirstScene);
    EXPECT_LT(SecondsUntil(App::IsQuitRequested), 10);
    EXPECT_THAT(App::StopReason(), testing::HasSubstr(file + " is damaged"));
    TakeFaults();
    // The whole text goes back before the next pass, or a damaged SplashScene would stop the
    // launches meant for the later scenes.
    App::Quit();
    WriteAsset(file, whole);
  }
}

}  // namespace
}  // namespace Pellmar::Testing
