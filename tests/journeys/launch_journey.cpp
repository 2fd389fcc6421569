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
    Wait(2);
  }

  int Sessions() { return Send("save")["cloud"]["SessionCount"].AsInt(); }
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

TEST_F(LaunchJourney, EachLaunchCountsOnceWhetherTheLastWasKilledOrClosed) {
  LaunchIntoGame();
  EXPECT_EQ(Sessions(), 1);
  Kill();
  LaunchIntoGame();
  EXPECT_EQ(Sessions(), 2);
  Launch();
  Wait(0.5);
  Quit();
  LaunchIntoGame();
  EXPECT_EQ(Sessions(), 3);
}

TEST_F(LaunchJourney, ADamagedCloudTextGivesANewGameWithTheSettingsKept) {
  LaunchIntoGame();
  Quit();
  Store::Open(DataFolder().Path());
  PlayerSave::Instance()->InitializeFromStore();
  PlayerSave::Instance()->SetMusicEnabled(false);
  App::Quit();
  Store::SetString(PlayerSave::CloudKey, Store::GetString(PlayerSave::CloudKey).substr(0, 200));
  Store::Close();

  LaunchIntoGame();
  EXPECT_EQ(Sessions(), 1);
  EXPECT_FALSE(Send("save")["local"]["Music"].AsBool());
}

}  // namespace
}  // namespace Pellmar::Testing
