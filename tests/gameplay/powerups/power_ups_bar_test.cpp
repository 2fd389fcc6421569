/*
 * Works the power-up buttons in the main scene and checks what they show and what a press does to
 * the board and tray. Each test starts a level, then sets inventories or unlimited windows on the
 * shared controller, to which the buttons respond. The last test makes random moves from a fixed
 * seed and balances the items of the board and tray against the matches after each one.
 */
#include "gameplay/powerups/views/power_ups_bar.h"

#include <map>

#include "engine/time/wall_clock.h"
#include "gameplay/countdown/countdown_timer_controller.h"
#include "gameplay/powerups/level_power_ups.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "support/main_scene_test.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::Gameplay {
namespace {

class PowerUpsBarTest : public Testing::MainSceneTest {
 protected:
  PowerUpsBarTest() { LevelPacksModel::Instance()->SetNineteenLevelsCompleted(); }

  static PowerUpsController& PowerUps() { return *PowerUpsController::Instance(); }
  static void Press(const Ref<PowerUp>& power_up) { power_up->Get<PowerUpButton>()->OnButtonClick(); }

  static std::map<std::string, int> CountIds(const ItemList& items) {
    std::map<std::string, int> counts;
    for (const Ref<Item>& item : items) counts[item->ID] += item->Category == ItemCategory::Common ? 1 : 0;
    return counts;
  }
};

TEST_F(PowerUpsBarTest, AnUnlimitedWindowStandsInForAnEmptyInventoryUntilItEnds) {
  Play(20);
  const Ref<PowerUp> undo = Scenes::Find<PowerUpUndo>();
  PowerUps().SetNumberOfPowerUpInventory(PowerUpType::Undo, 0);
  PowerUps().SetPowerUpInfinite(PowerUpType::Undo, 1);
  EXPECT_EQ(undo->CurrentState(), PowerUp::OverlayType::Infinite);

  Board().TryCollectSelectable(Items().front());
  Press(undo);
  EXPECT_TRUE(Tray().Items().empty());
  EXPECT_FALSE(PopUpsManager::PopUpOpen());

  RunSeconds(1.1);
  // The window was for one minute and ends with this skip. The inventory is still empty, so the
  // button falls back to `Ad`.
  WallClock::Skip(TimeSpan::FromMinutes(1));
  RunFrames();
  EXPECT_EQ(undo->CurrentState(), PowerUp::OverlayType::Ad);
}

TEST_F(PowerUpsBarTest, AnUnlimitedWindowDoesNotShowOnAButtonThatCannotBeUsed) {
  Play(20);
  const Ref<PowerUp> undo = Scenes::Find<PowerUpUndo>();
  PowerUps().SetPowerUpInfinite(PowerUpType::Undo, 1);
  // With the timer stopped the button cannot be used, and its overlay goes by the inventory alone
  // though the window is still open; -1 counts as empty.
  CountdownTimerController::Instance()->StopTimer();
  for (const auto& [inventory, overlay] :
       {std::pair{0, PowerUp::OverlayType::Ad}, {-1, PowerUp::OverlayType::Ad}, {2, PowerUp::OverlayType::Disabled}}) {
    PowerUps().SetNumberOfPowerUpInventory(PowerUpType::Undo, inventory);
    EXPECT_EQ(undo->CurrentState(), overlay) << "inventory " << inventory;
  }
  CountdownTimerController::Instance()->StartTimer();
  EXPECT_EQ(undo->CurrentState(), PowerUp::OverlayType::Infinite);
}

TEST_F(PowerUpsBarTest, RandomTapsAndPowerUpsKeepEveryItemAndGoalAccountedFor) {
  Play(20);
  const std::vector<Ref<PowerUp>> buttons = Scenes::FindAll<PowerUp>();
  // More than 250 moves could spend, so no button runs dry.
  for (const Ref<PowerUp>& button : buttons) PowerUps().SetNumberOfPowerUpInventory(button->Type(), 500);
  std::map<std::string, int> unmatched = CountIds(Items());
  CollectionTrayController::OnItemsMatched.Subscribe(&Board(), [&](const ItemList& items) {
    for (const Ref<Item>& item : items) --unmatched[item->ID];
  });

  RandomStream dice(7);
  for (int move = 0; move < 250 && !Level().HasEnded(); ++move) {
    // A tap needs two vacant holders, so it never takes the last one.
    if (dice.Value() < 0.4F && Tray().VacantItemHolderCount() > 1) {
      Board().TryCollectSelectable(Items()[dice.Range(0, static_cast<int>(Items().size()))]);
    } else {
      Press(buttons[dice.Range(0, static_cast<int>(buttons.size()))]);
    }
    RunSeconds(dice.Range(0.0F, 0.4F));

    std::map<std::string, int> on_board = CountIds(Items());
    std::map<std::string, int> in_tray = CountIds(Tray().Items());
    // `unmatched` falls only with a match, so an item that a power-up moves must turn up on the
    // board or in the tray.
    for (const auto& [id, count] : unmatched) ASSERT_EQ(on_board[id] + in_tray[id], count) << id << ", move " << move;
    // A goal counts what is still on the board; items in the tray no longer count towards it.
    for (const auto& goal : Goals().Objectives()) ASSERT_EQ(goal.Count, on_board[goal.ID]) << "move " << move;
  }
  for (const Ref<PowerUp>& button : buttons) EXPECT_GT(PowerUps().GetPowerUpLevelUses(button->Type()), 0);
}

}  // namespace
}  // namespace Pellmar::Gameplay
