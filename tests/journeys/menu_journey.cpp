/*
 * Walks a player between Home, its popups and a level, and checks which tab, popup or control is
 * in reach after each step. Most tests start with PlayToHome, which skips the first levels and
 * lets the menu settle, because the taps that follow need Home in front.
 */
#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

class MenuJourney : public Journey {
 protected:
  void PlayToHome() {
    Launch();
    Send("advance 3");
    ReachHome();
  }
  void ReachHome() {
    Send("reach home");
    Wait(2);
  }
  int OpenPopUps() {
    // Gives a popup half a second to open or close, so that a count right after a tap or a back
    // key is not taken midway.
    Wait(0.5);
    return static_cast<int>(State()["popups"].Size());
  }
  void OpenSettings() {
    Tap("Settings");
    Wait(0.5);
  }
};

TEST_F(MenuJourney, ANewPlayerStartsInLevelOneAndComesBackToHomeWithEverythingKept) {
  Launch();
  WaitFor("scene", "Main");
  EXPECT_EQ(State()["tab"].AsString(), "Game");
  WaitForPopUp("IntroStoryPopup");
  Send("advance 3");
  ReachHome();

  const Data before = KillAndRelaunchKeepingProgress();
  EXPECT_EQ(State()["tab"].AsString(), "Home");
  EXPECT_TRUE(Shows(fmt::format("Level {}", before["level"].AsInt())));
}

TEST_F(MenuJourney, PlayLeadsThroughTheLevelBeginPopUpAndTheCoverIntoTheLevel) {
  PlayToHome();
  const Data level = State()["level"];
  Tap("PlayButton");
  WaitForPopUp("LevelBeginPopUp");
  Wait(0.5);
  Tap("Buttons/Play");
  WaitForPopUp("TransitionScreenPopUp");
  Send("reach board");
  EXPECT_EQ(State()["level"], level);
  EXPECT_FALSE(CanTap("PlayButton"));
}

TEST_F(MenuJourney, SettingsCloseAndReopenAndASwitchOutlivesAKill) {
  PlayToHome();
  OpenSettings();
  Tap("Close");
  EXPECT_EQ(OpenPopUps(), 0);
  OpenSettings();
  Send("back");
  EXPECT_EQ(OpenPopUps(), 0);

  OpenSettings();
  Tap("Music/Toggle");
  // Two frames at 60 a second are all the switch gets to reach the save before the process is
  // killed.
  Wait(2.0 / 60);
  Kill();
  Launch();
  WaitFor("scene", "Main");
  EXPECT_FALSE(Send("save")["local"]["Music"].AsBool());
  EXPECT_TRUE(Send("save")["local"]["Sounds"].AsBool());
}

TEST_F(MenuJourney, TheBackKeyASlippingPressAndTheTabBarBehaveOnHome) {
  PlayToHome();
  Send("back");
  WaitForPopUp("ExitGamePopup");
  Wait(0.5);
  Send("back");
  EXPECT_EQ(OpenPopUps(), 0);

  const Data button = Send("find PlayButton");
  const int x = button["x"].AsInt();
  const int y = button["y"].AsInt();
  Send(fmt::format("press {} {}", x, y));
  // The finger slips 11 to the side and returns to the very point it pressed; letting go there
  // must still not open the level popup.
  Send(fmt::format("move {} {}", x + 11, y));
  Send(fmt::format("move {} {}", x, y));
  Send("release");
  EXPECT_EQ(OpenPopUps(), 0);

  Tap("Buttons/BoxTower");
  Wait(0.1);
  EXPECT_FALSE(CanTap("Buttons/Store")) << "the bar takes nothing while the page slides in";
  Wait(0.5);
  EXPECT_EQ(State()["tab"].AsString(), "BoxTower");
  // The new page may bring a popup of its own, so Store has to be tappable exactly when none is
  // open.
  EXPECT_EQ(CanTap("Buttons/Store"), OpenPopUps() == 0);
}

}  // namespace
}  // namespace Pellmar::Testing
