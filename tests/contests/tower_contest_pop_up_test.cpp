/*
 * Drives the tower contest's pop-up by clicks and the back key and checks what it shows before,
 * during and after the contest. The fixture enters the menu and has the tower controller look for
 * a new contest; Open then shows the pop-up for the current one and lets a second pass. State and
 * time left follow the wall clock, so a test moves the clock either before opening or while the
 * pop-up is up.
 */
#include "contests/players/player_data_system_controller.h"
#include "contests/system/contests_system_controller.h"
#include "contests/views/box_tower_contest_pop_up.h"
#include "core/time/time_extensions.h"
#include "economy/coins/economy_system_controller.h"
#include "engine/time/wall_clock.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "support/menu_test.h"
#include "ui/popups/pop_up_type.h"

namespace Pellmar::Testing {
namespace {

using BoxTower::BoxTowerController;

class TowerContestPopUpTest : public MenuTest {
 protected:
  TowerContestPopUpTest() {
    EnterMenu();
    BoxTowerController::Instance()->CheckNewContest();
  }

  static int Coins() { return Economy::EconomySystemController::Instance()->Model().GetCurrency(Currency::Coins); }
  static void Open() {
    PopUpsManager::ShowPopUp<Contest::BoxTowerContestPopUp>()->Initialize(BoxTowerController::CurrentContestID());
    RunSeconds(1);
  }
};

TEST_F(TowerContestPopUpTest, ALiveContestShowsTheOwnRowOneChestAtATimeAndLeadsIntoALevel) {
  Open();
  Click("First/Chest");
  EXPECT_TRUE(Shows("500"));
  Click("Second/Chest");
  EXPECT_FALSE(Shows("500"));
  EXPECT_TRUE(Shows("300"));

  Click("TowerRow");
  EXPECT_TRUE(IsOpen(PopUpType::PlayerProfile)) << "the last place has been scrolled into reach";
  Back();
  Click("Content/Play");
  EXPECT_TRUE(IsOpen(PopUpType::LevelBegin));
  EXPECT_FALSE(IsOpen(PopUpType::BoxTowerWeeklyContest));
}

// Open over the contest's last seconds, it counts each of them and turns to the claim on the frame that the contest
// ends.
TEST_F(TowerContestPopUpTest, OpenAsTheContestEndsItCountsItsLastSecondsAndTurnsToTheClaimOnTheFrame) {
  const std::string id = BoxTowerController::CurrentContestID();
  Player::PlayerDataSystemController::Instance()->SetPlayerScore(id, ContestType::BoxTower, 1000);
  Open();
  // Leaves 2.5 seconds, which the label rounds down to 2s; a second later about 1.5 remain and it
  // reads 1s.
  WallClock::Skip(*Contest::ContestsSystemController::TryGetContestTimeLeft(id) - TimeSpan::FromSeconds(2.5));
  RunFrames();
  EXPECT_TRUE(Shows("2s"));
  RunSeconds(1);
  EXPECT_TRUE(Shows("1s"));
  // Stops on the very frame that ends the contest, so the checks below must find the claim with no
  // further frame to catch up. The bound of 120 ends the loop if the state never changes.
  for (int frame = 0; frame < 120 && Contest::ContestsSystemController::GetContestState(id) == ContestState::Live;
       ++frame)
    RunFrames();
  ASSERT_EQ(Contest::ContestsSystemController::GetContestState(id), ContestState::Ended);
  EXPECT_TRUE(Shows("Finished"));
  EXPECT_TRUE(Shows("Claim Prize"));
  EXPECT_FALSE(CanTap("Frame/Close"));
}

TEST_F(TowerContestPopUpTest, EvenTheBackKeyClaimsAnEndedContest) {
  const std::string id = BoxTowerController::CurrentContestID();
  Player::PlayerDataSystemController::Instance()->SetPlayerScore(id, ContestType::BoxTower, 1000);
  WallClock::Skip(TimeSpan::FromDays(7));
  Open();
  EXPECT_TRUE(Shows("Finished"));
  EXPECT_TRUE(Shows("Claim Prize"));
  EXPECT_FALSE(CanTap("Frame/Close"));
  const int coins = Coins();
  Back(0);
  Back(2);
  // The prize is paid once: two presses add 500, the first chest's amount, and not 1000.
  EXPECT_EQ(Coins(), coins + 500);
  EXPECT_EQ(CurrentTab(), TabType::BoxTower);
  EXPECT_NE(BoxTowerController::CurrentContestID(), id);
}

TEST_F(TowerContestPopUpTest, AContestYetToStartCanStillBeClosedByTouch) {
  ContestSaveData& record = Contest::ContestsSystemController::GetContestSaveData(ContestType::BoxTower);
  // The record is a reference, so this write changes the saved contest itself, and the pop-up
  // opened next finds a start that is a day away.
  record.CurrentContestStartTimestamp = TimeExtensions::ToStringInvariant(WallClock::UtcNow().AddDays(1));
  Open();
  Click("Content/Play");
  EXPECT_TRUE(IsOpen(PopUpType::BoxTowerWeeklyContest)) << "nothing to play for yet";
  Click("Frame/Close");
  EXPECT_FALSE(IsOpen(PopUpType::BoxTowerWeeklyContest));
  // Closing before the start must not use up the contest.
  EXPECT_FALSE(record.Dismissed);
}

}  // namespace
}  // namespace Pellmar::Testing
