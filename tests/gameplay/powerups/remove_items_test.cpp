#include <algorithm>

#include "gameplay/countdown/countdown_timer_controller.h"
#include "gameplay/powerups/effects/booster_controllers.h"
#include "support/main_scene_test.h"

namespace Pellmar::Gameplay {
namespace {

constexpr float Delay = 0.5F;

/// Lays out a real level's items by letters: each letter is an extra item of that id; every other item is a goal.
class RemoveItemsTest : public Testing::MainSceneTest {
 protected:
  ItemList Lay(std::string_view board, std::string_view tray) {
    Play(20);
    CountdownTimerController::Instance()->SetTime(1000);
    const ItemList all = Items();
    EXPECT_GE(all.size(), board.size() + tray.size());
    for (const Ref<Item>& item : all) item->Type = ItemType::Goal;
    ItemList laid;
    for (const char letter : std::string(board) + std::string(tray)) {
      const Ref<Item> item = all[laid.size()];
      item->SetID(std::string("XX_") + letter);
      item->Type = ItemType::Extra;
      item->Category = ItemCategory::Common;
      laid.push_back(item);
    }
    for (const Ref<Item>& item : std::span(laid).last(tray.size())) {
      Board().RemoveItemFromGameBoard(item);
      EXPECT_TRUE(Tray().Collect(item, 0));
    }
    return laid;
  }

  /// The letters of the laid items that are neither on the board nor in the tray, in order.
  static std::string Gone(const ItemList& laid) {
    std::string letters;
    for (const Ref<Item>& item : laid) {
      if (!Board().IsOnBoard(item) && std::ranges::find(Tray().Items(), item) == Tray().Items().end())
        letters += item->ID.back();
    }
    std::ranges::sort(letters);
    return letters;
  }
};

TEST_F(RemoveItemsTest, WholeGroupsOfExtraItemsGoLargestFirstWithTheTraysShareOfSmallOnes) {
  const struct {
    std::string_view Board;
    std::string_view Tray;
    float ToDelete;
    std::string_view Gone;
  } cases[] = {
      // Ties keep the board's order; a group of three on the board leaves its id in the tray alone.
      {"AAABBBCC", "C", 6, "AAABBB"},
      {"BBBAAA", "", 3, "BBB"},
      {"AAABBB", "A", 5, "AAA"},
      // A group of two takes the tray's item of its id along.
      {"DAAB", "A", 3, "AAA"},
      // No limit within a group.
      {"EEEE", "", 3, "EEEE"},
      {"AAA", "", 2, ""},
      {"", "", 6, ""},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(std::string(each.Board) + " / " + std::string(each.Tray));
    const ItemList laid = Lay(each.Board, each.Tray);
    int finished = 0;
    PowerUpRemoveItemsController& remover = *PowerUpRemoveItemsController::Instance();
    const auto counting = remover.OnFinished.Subscribe({}, [&] { ++finished; });
    remover.RemoveExtraItems(Delay, each.ToDelete, Level().SpawnPoint()->Position());
    EXPECT_EQ(Gone(laid), each.Gone);
    RunSeconds(Delay / 2);
    EXPECT_EQ(finished, 0);
    RunSeconds(Delay + 1);
    EXPECT_EQ(finished, 1);
    remover.OnFinished.Unsubscribe(counting);
  }
}

}  // namespace
}  // namespace Pellmar::Gameplay
