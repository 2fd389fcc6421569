#include "economy/coins/economy_system_controller.h"
#include "economy/lives/lives_system_controller.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/recurring/garage/garage_sale_controller.h"
#include "events/recurring/seasonal/seasonal_events_controller.h"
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

TEST_F(LevelFailTest, TheLossesListWhatTheBoardHeldInTheirOrderAndAreForgottenBeforeTheStreak) {
  EnterLevel();
  auto& level = *Gameplay::LevelController::Instance();
  level.CurrentBoardsCount = 0;
  // The board carries the events' items; none of them has reached the tray yet.
  level.CurrentSeasonalEventItems = {{"HarvestFair", 17}};
  level.CurrentGarageEventItems = {{"HarvestSale", 23}};
  auto& garage = *RecurringEvents::GarageSale::GarageSaleController::Instance();
  garage.ResetLevelCollectedLamps();
  Progression::StreakCrownController::Instance()->GainStreak(2);
  QuitFromPause();

  std::vector<std::string> counts;
  for (const Ref<BonusItemView>& view : Scenes::FindAll<BonusItemView>())
    counts.push_back(view->GetInChildren<Text>()->Value);
  const auto at = [&](const std::string& count) { return std::ranges::find(counts, count) - counts.begin(); };
  ASSERT_GE(counts.size(), 5U);
  EXPECT_EQ(counts[0], "1") << "the life";
  EXPECT_EQ(counts[1], "2") << "the streak";
  ASSERT_LT(at("23"), std::ssize(counts)) << "the garage sale's items on the board";
  EXPECT_EQ(at("23"), at("17") + 1) << "the seasonal items, then the garage sale's";

  // What the level had gathered for the events is gone by the time the streak is lost.
  auto& seasonal = *RecurringEvents::SeasonalEventsController::Instance();
  seasonal.CollectLevelObject("HarvestFair");
  garage.CollectLevelLamps("HarvestSale", 2);
  std::size_t gathered_at_streak_loss = 99;
  Progression::StreakCrownController::OnStreakLost.Subscribe(&level, [&] {
    gathered_at_streak_loss = seasonal.LevelCollectedObjects().size() + garage.LevelCollectedLamps().size();
  });
  Back();
  EXPECT_EQ(gathered_at_streak_loss, 0U);
  Progression::StreakCrownController::OnStreakLost.Unsubscribe(&level);
}

}  // namespace
}  // namespace Pellmar::UI
