#include "economy/coins/economy_system_controller.h"
#include "economy/lives/lives_system_controller.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "gameplay/levels/level_controller.h"
#include "menus/level/bonus_items.h"
#include "progression/streak/streak_crown_controller.h"
#include "support/menu_test.h"

namespace Pellmar::UI {
namespace {

using BoxTower::BoxTowerController;

class LevelFailTest : public Testing::MenuTest {
 protected:
  static Gameplay::LivesSystemController& Lives() { return *Gameplay::LivesSystemController::Instance(); }

  /// In the second pack, where the streak and the tower are unlocked.
  static void EnterLevel() {
    EnterMenu(33);
    Saved().SetFTUESeen(FTUEType::FreeRevive, true);
    for (const Ref<PopUp>& popup : Scenes::FindAll<PopUp>()) popup->Closed();
    TabController::Instance()->ShowTab(TabType::Game, true);
    Gameplay::LevelController::Instance()->LoadLevel();
    RunSeconds(6);
  }
  static void QuitFromPause() {
    Click("Pause");
    Click("Buttons/Home");
  }
};

TEST_F(LevelFailTest, UnsecuredBoxesBringOneMoreWarningBeforeTheLifeIsTaken) {
  EnterLevel();
  BoxTowerController::SetSupportCraftingFTUE(true);
  BoxTowerController::Instance()->SetTowerHeight(7);
  const int lives = Lives().Lives();

  QuitFromPause();
  Back();
  EXPECT_TRUE(Shows("7 Boxes"));
  Click("Paid");
  EXPECT_EQ(Economy::EconomySystemController::Instance()->GetCurrency(Currency::Coins), 200 - 120);

  Gameplay::LevelController::Instance()->OutOfTime();
  RunSeconds(1.5);
  Back();
  Back();
  EXPECT_TRUE(IsOpen(PopUpType::TowerWillFall));
  EXPECT_TRUE(Shows("240"));
  EXPECT_EQ(Lives().Lives(), lives);
  Back();
  EXPECT_TRUE(IsOpen(PopUpType::LevelFail));
  EXPECT_EQ(Lives().Lives(), lives - 1);
}

TEST_F(LevelFailTest, TheLossesListTheStreakAndTheBoxesButNoLifeWhileLivesAreUnlimited) {
  EnterLevel();
  Progression::StreakCrownController::Instance()->GainStreak(2);
  QuitFromPause();
  const std::size_t with_life = Scenes::FindAll<BonusItemView>().size();
  Click("Resume");

  Lives().SinkLives(Lives().Lives());
  Lives().GainInfinte(TimeSpan::FromSeconds(600));
  QuitFromPause();
  ASSERT_EQ(Scenes::FindAll<BonusItemView>().size(), with_life - 1);
  EXPECT_EQ(Scenes::Find<BonusItemView>()->GetInChildren<Text>()->Value, "2");
  Back();
  EXPECT_TRUE(CanTap("TryAgain"));
}

}  // namespace
}  // namespace Pellmar::UI
