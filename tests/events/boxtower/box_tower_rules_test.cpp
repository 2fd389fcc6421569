/*
 * Checks the rules of the tower contest without its page: milestone heights, rewards, falls and
 * supports, the weekly change and dated tasks. Calls go to the BoxTowerController singleton, which
 * the fixture initialises last, after the economy, lives, contest and player controllers. Tests
 * add boxes, trigger an event such as a fall or a skipped week, and read the height, level and
 * counters back.
 */
#include "contests/players/fake_players_controller.h"
#include "contests/players/player_data_system_controller.h"
#include "economy/coins/economy_system_controller.h"
#include "economy/lives/lives_system_controller.h"
#include "engine/time/wall_clock.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "support/level_test.h"

namespace Pellmar::Testing {
namespace {

using BoxTower::BoxTowerConfigs;
using BoxTower::BoxTowerController;
using testing::ElementsAre;

class TowerRulesTest : public LevelTest {
 protected:
  TowerRulesTest() {
    // Set before the controllers are initialised, so that the contest is open from the first level
    // when they start.
    Config<BoxTowerConfigs>().UnlockLevel = 1;
    Economy::EconomySystemController::Instance()->Initialize();
    Gameplay::LivesSystemController::Instance()->Initialize();
    Contest::ContestsSystemController::Instance()->Initialize();
    Player::FakePlayersController::Initialize();
    Player::PlayerDataSystemController::Instance()->Initialize();
    Tower().Initialize();
  }

  static BoxTowerController& Tower() { return *BoxTowerController::Instance(); }
};

TEST(TowerConfigTest, MilestonesBuildOnTheRowBelowEvenWhenTheRowsAreUnsound) {
  using Kind = BoxTower::Milestone::Kind;
  BoxTowerConfigs configs;
  configs.BoxTowerLevelsData = {{{1, 1}, {Kind::Fixed, 10}}, {{2, 10}, {Kind::Extra, 15}}};
  // Level 1 is fixed at 10 and each level above adds 15, so level 4 is 10 + 3 * 15 = 55. Level 12
  // lies past the last row and goes on with its step: 10 + 11 * 15 = 175.
  for (const auto& [level, height] : {std::pair{1, 10}, {2, 25}, {4, 55}, {12, 175}})
    EXPECT_EQ(configs.MilestoneHeight(level), height);
  // These rows skip levels 3 and 4, and the first adds to nothing. 55 is what four steps of 10 and
  // one of 15 come to.
  configs.BoxTowerLevelsData = {{{1, 2}, {Kind::Extra, 10}}, {{5, 10}, {Kind::Extra, 15}}};
  EXPECT_EQ(configs.MilestoneHeight(5), 55);
}

TEST_F(TowerRulesTest, OneLevelIsGainedAtATimeAndItsPopupShowsWhatWasGranted) {
  // Read before any box is added, since gaining a level changes which rewards come next.
  const std::vector<Reward> first = Tower().GetMilestonRewards();
  Tower().AddTowerHeight(30);
  EXPECT_EQ(Tower().WeeklyTowerLevel(), 2);
  EXPECT_TRUE(Tower().MilestoneReached());
  Tower().SetMilestoneReward(1);
  EXPECT_EQ(Tower().TakeRewardsToShow(), first);
  EXPECT_FALSE(Tower().MilestoneReached());
  // The 30 boxes gained a single level. The next is gained by the next addition, even one of a
  // single box.
  Tower().AddBonusBox(1);
  EXPECT_EQ(Tower().WeeklyTowerLevel(), 3);
}

TEST_F(TowerRulesTest, OnlySecuredBoxesSurviveAFall) {
  Tower().AddTowerHeight(112);
  Tower().TowerFall();
  // This fall comes before the support flag is set and takes nothing.
  EXPECT_EQ(Tower().Height(), 112);

  Tower().SetSupportCraftingFTUE(true);
  EXPECT_FALSE(Tower().TryBuildSupport(false));
  Tower().SetBoards(Tower().GetRequiredBoards());
  EXPECT_EQ(Tower().GetLevelBoards(LevelDifficulty::Easy), 0);
  EXPECT_TRUE(Tower().TryBuildSupport(false));
  // Each support secures up to 51 boxes and the last takes the rest: 51 + 51 + 10 = 112.
  EXPECT_THAT(Tower().BoxTowerSupports(), ElementsAre(51, 51, 10));
  EXPECT_EQ(Tower().BoxTowerBoards(), 0);

  Tower().AddBonusBox(5);
  Tower().TowerFall();
  // The five boxes added after the supports are the only ones lost from 117.
  EXPECT_EQ(Tower().Height(), 112);
  EXPECT_EQ(Tower().LevelFallenBoxes(), 5);
  EXPECT_EQ(Tower().BonusCollectedBoxes(), 0);
}

TEST_F(TowerRulesTest, ADismissedWeekReportsItsPlaceAndStartsAfresh) {
  int place = 0;
  Tower().OnContestEnded.Subscribe({}, [&](int final_place) { place = final_place; });
  Tower().AddBonusBox(500);
  // Eight days outlast the week. The ended contest keeps its height until it is dismissed, and
  // only the check after that reports the place and starts a new one.
  WallClock::Skip(TimeSpan::FromDays(8));
  Tower().CheckNewContest();
  EXPECT_FALSE(Tower().ContestLive());
  EXPECT_EQ(Tower().Height(), 500);

  Contest::ContestsSystemController::DimsissContest(Tower().CurrentContestID());
  Tower().CheckNewContest();
  EXPECT_EQ(place, 1);
  EXPECT_TRUE(Tower().ContestLive());
  EXPECT_EQ(Tower().Height(), 0);
  EXPECT_EQ(Tower().BonusCollectedBoxes(), 0);
  EXPECT_EQ(Tower().HeighestTower(), 500);
}

TEST_F(TowerRulesTest, ATaskKeepsItsLocalDayAcrossARestart) {
  WallClock::SimulateZone(TimeSpan::FromHours(-10.5));
  Saved().BoxTowerSaveData().CreateTask("Win", 3, {}, {}, WallClock::LocalNow(), "");
  const Data stored = ToData(Saved().BoxTowerSaveData());
  // The date is stored with its offset, so it still names the player's own day: 23:30 on February
  // 28, although it is 10:00 on March 1 in UTC.
  EXPECT_EQ(stored["Tasks"][0]["TaskCreationDate"].AsString(), "2027-02-28T23:30:00-10:30");
  BoxTowerSaveData read;
  OverwriteFromJson(stored.ToJson(), read);
  EXPECT_EQ(read.ActiveTaskCount(), 1);
  // An hour later it is 00:30 on March 1 locally, so the task is yesterday's: still active, but
  // not one of today's.
  WallClock::Skip(TimeSpan::FromHours(1));
  EXPECT_EQ(read.TodaysTaskCount(), 0);
}

}  // namespace
}  // namespace Pellmar::Testing
