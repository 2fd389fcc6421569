#include <algorithm>

#include "characters/mechanics/james_mechanic_controller.h"
#include "gameplay/countdown/countdown_timer_controller.h"
#include "gameplay/powerups/effects/booster_controllers.h"
#include "support/main_scene_test.h"

namespace Pellmar::Gameplay {
namespace {

constexpr float Delay = 0.5F;

/// Lays out a real level's items by letters: each letter is an extra item of that id; every other item is a goal.
class RemoveItemsTest : public Testing::MainSceneTest {
 protected:
  ItemList Lay(std::string_view board, std::string_view tray, int level = 20) {
    Play(level);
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

  static void Remove(float to_delete) {
    PowerUpRemoveItemsController::Instance()->RemoveExtraItems(0, to_delete, Level().SpawnPoint()->Position());
  }
};

TEST_F(RemoveItemsTest, WholeGroupsOfExtraItemsGoLargestFirstWithTheTraysShareOfSmallOnes) {
  const struct {
    std::string_view Board;
    std::string_view Tray;
    float ToDelete;
    std::string_view Gone;
  } cases[] = {
      // Ties keep the board's order; a kind that is not taken keeps its item in the tray.
      {"AAABBBCC", "C", 6, "AAABBB"},
      {"BBBAAA", "", 3, "BBB"},
      // A taken kind leaves the tray as well, however many of it lie on the board.
      {"AAABBB", "A", 5, "AAAA"},
      {"AAAABCC", "AA", 3, "AAAAAA"},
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

TEST_F(RemoveItemsTest, ItemsOnTheirWayBackFromAClearedTrayGoWithTheirKind) {
  const ItemList laid = Lay("ABC", "AABB");
  Tray().ClearSpace();
  RunFrames(1);
  Remove(6);
  EXPECT_EQ(Gone(laid), "AAABBB");
  RunSeconds(2);
  EXPECT_TRUE(Tray().Items().empty());
  for (const char* id : {"XX_A", "XX_B"}) EXPECT_EQ(std::ranges::count(Items(), std::string(id), &Item::ID), 0) << id;
}

TEST_F(RemoveItemsTest, ItemsHeldInACrateGoWithTheirKindAndTheCrateKeepsTheRest) {
  using CharacterMechanics::JamesMechanicController;
  const ItemList laid = Lay("KK", "", 31);
  const std::vector<Ref<JamesMechanicController>> crates = Scenes::FindAll<JamesMechanicController>();
  ASSERT_FALSE(crates.empty());
  const Ref<JamesMechanicController> crate = crates.front();
  ItemList held = crate->Model.Items;
  const size_t others = held.size();
  // A third of the kind, taken off the board into the crate.
  const Ref<Item> kept = *std::ranges::find(Items(), ItemType::Goal, &Item::Type);
  kept->SetID("XX_K");
  kept->Type = ItemType::Extra;
  Board().RemoveItemFromGameBoard(kept);
  held.push_back(kept);
  crate->Hold(held);

  Remove(3);
  EXPECT_EQ(Gone(laid), "KK");
  EXPECT_EQ(crate->Model.Items.size(), others);
  crate->OnSecondTap();
  RunSeconds(2);
  EXPECT_EQ(std::ranges::count(Items(), std::string("XX_K"), &Item::ID), 0);
}

}  // namespace
}  // namespace Pellmar::Gameplay
