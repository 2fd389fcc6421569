/*
 * Plays whole levels with seeded random taps and power-ups while keeping a separate ledger of the
 * common items. An item starts in the in-play list and moves to the written-off list when a match
 * reports it or a booster removes it. After every tap the ledger is compared with the board, the
 * tray and the goals. Every thirtieth move, unless the level is won, the scene is given time to
 * rest and the positions, scales and goal cards are checked too. A failed level is continued
 * rather than ended, so one run crosses several failures.
 */
#include <map>

#include "engine/canvas/canvas.h"
#include "gameplay/countdown/countdown_timer_controller.h"
#include "gameplay/powerups/effects/booster_controllers.h"
#include "gameplay/powerups/effects/magnet_controller.h"
#include "gameplay/powerups/effects/shuffle_controller.h"
#include "gameplay/powerups/effects/undo_controller.h"
#include "gameplay/tray/collection_tray_model.h"
#include "support/main_scene_test.h"

namespace Pellmar::Gameplay {
namespace {

constexpr int Moves = 300;

/// Hammers a real level with taps a few frames apart and with power-ups, and keeps its own books on the items.
class Accounting : public Testing::MainSceneTest, public ::testing::WithParamInterface<int> {
 protected:
  Accounting() : random_(GetParam()) {
    Play(GetParam());
    // Far more time than a few hundred quick taps use up, so the countdown does not cut the run
    // short.
    CountdownTimerController::Instance()->SetTime(1000);
    for (const Ref<Item>& item : Items()) {
      if (item->Category == ItemCategory::Common) in_play_.push_back(item);
    }
    CollectionTrayController::OnItemsMatched.Subscribe(Tray(), [this](const ItemList& items) { Matched(items); });
  }

  void Matched(const ItemList& items) {
    // A failed ASSERT returns from this handler, so `items[0]` is not read from an empty list.
    ASSERT_EQ(items.size(), 3);
    for (const Ref<Item>& item : items) {
      EXPECT_EQ(item->ID, items[0]->ID);
      WriteOff(item);
    }
  }

  void WriteOff(const Ref<Item>& item) {
    // The number erased has to be exactly 1: 0 means the item was already written off or was not
    // in the ledger, 2 that it was entered twice.
    EXPECT_EQ(std::erase(in_play_, item), 1);
    gone_.push_back(item);
  }

  // One is the healthy answer for an item in play. Zero means it was lost, two that the board and
  // the tray both hold it.
  static std::ptrdiff_t PlacesOf(const Ref<Item>& item) {
    return std::ranges::count(Items(), item) + std::ranges::count(Tray().Items(), item);
  }

  /// In careless spells one that makes no triple, which fills the tray; otherwise one that goes with the tray's.
  Ref<Item> ChooseItem() {
    ItemList choice = Items();
    // With A, A, B in the tray, a careless choice drops the A items, as a third would match, while
    // a careful one keeps just A and B. Both drop an item when picking at its own screen point
    // finds something else, as when another covers it.
    std::erase_if(choice, [this](const Ref<Item>& item) {
      const int held = Tray().Model->GetItemCountByID(item->ID);
      return (careless_ ? held == 2 : held == 0) || Board().SelectableAt(PointOf(item)).As<Item>() != item;
    });
    // A careful choice comes up empty whenever the tray is empty, because no kind is held yet; any
    // item will then do.
    if (choice.empty()) choice = Items();
    return choice[random_.Range(0, static_cast<int>(choice.size()))];
  }

  void TapQuickly() {
    const Vec2 point = PointOf(ChooseItem());
    Input::Press(0, point);
    RunFrames(random_.Range(1, 4));
    // The power-up goes off between press and release, so the board can change under a finger that
    // is still down.
    if (random_.Value() < 0.1F) UsePowerUp();
    Input::Release(0, point);
    RunFrames(random_.Range(1, 6));
  }

  void UsePowerUp() {
    if (Level().HasEnded()) return;
    const float draw = random_.Value();
    // The draw splits into 50% undo, 30% magnet, 13% shuffle and 7% removal of extra items.
    if (draw < 0.5F) return PowerUpUndoController::Instance()->UsePowerUp();
    if (draw < 0.8F) return PowerUpMagnetController::Instance()->UsePowerUp();
    if (draw < 0.93F) return PowerUpShuffleController::Instance()->UsePowerUp();
    // Items that a cleared tray is still sending back are in neither place until the booster lands them.
    PowerUpRemoveItemsController::Instance()->RemoveExtraItems(0, 3, Level().SpawnPoint()->Position());
    // Walks a copy, because WriteOff erases from `in_play_`. Whatever is now in neither place was
    // taken by the booster, which may take extras but no goal items.
    for (const Ref<Item>& item : ItemList(in_play_)) {
      if (PlacesOf(item) == 0) {
        EXPECT_EQ(item->Type, ItemType::Extra) << item->ID;
        WriteOff(item);
      }
    }
  }

  /// And taps on at once, while the tray is still emptying.
  void KeepPlaying() {
    ++continues_;
    RunSeconds(2);
    ClosePopUps();
    Tray().ClearSpace();
    Level().Resume();
    Board().UnlockInput();
    const int matches = Level().TotalMatches();
    // Stops as soon as an item reaches the tray or a match is made. The books are not compared
    // between these taps, while items may still be on their way back.
    for (int tap = 0; tap < 30 && Tray().Items().empty() && Level().TotalMatches() == matches; ++tap) TapQuickly();
  }

  void CheckTheBooks() const {
    std::map<std::string, int> goals_on_board;
    std::map<std::string, int> kinds;
    for (const Ref<Item>& item : in_play_) {
      ASSERT_TRUE(item);
      ASSERT_EQ(PlacesOf(item), 1) << item->ID;
      if (item->Type == ItemType::Goal && Board().IsOnBoard(item)) ++goals_on_board[item->ID];
      ++kinds[item->ID];
    }
    // Every kind can still be matched to the last item.
    for (const auto& [id, count] : kinds) ASSERT_EQ(count % TripleSize, 0) << id;
    std::map<std::string, int> goals;
    for (const ItemsData::Item& goal : Goals().Objectives()) goals[goal.ID] = goal.Count;
    // A goal with nothing left on the board has no entry in `goals_on_board`, so an objective that
    // lingered at zero would fail here as well.
    ASSERT_EQ(goals, goals_on_board);

    const ItemList& tray = Tray().Items();
    for (int i = 0; i < std::ssize(tray); ++i) {
      ASSERT_EQ(tray[i]->Holder, Tray().Model->ItemHolder(i));
      const auto first = std::ranges::find(tray, tray[i]->ID, &Item::ID) - tray.begin();
      // Equal items must be neighbours, two at most: A, A, B passes, while the last A of A, B, A
      // or of A, A, A is 2 places from the first.
      ASSERT_LE(i - first, 1) << "a group is split, or has not matched";
    }
  }

  /// Once everything has come to rest.
  void CheckTheScreen() const {
    // A Ref tests false once its object is destroyed, so written-off items must really be gone by
    // now.
    for (const Ref<Item>& item : gone_) ASSERT_FALSE(item);
    for (const Ref<Item>& item : Tray().Items()) {
      const Rect holder = ScreenRectOf(item->Holder->GetNode());
      ASSERT_LT(glm::distance(PointOf(item), holder.Center()), holder.Width / 8) << item->ID;
      const Vec3 scale = item->GetNode().WorldScale();
      ASSERT_NEAR(scale.x, scale.z, 1e-4F);
      ASSERT_NEAR(scale.x, 0.5F, 0.25F) << item->ID;
    }
    for (const Ref<Item>& item : Items()) {
      const Vec3 position = item->GetNode().Position();
      ASSERT_EQ(item->GetNode().WorldScale(), Vec3(1)) << item->ID;
      ASSERT_LT(std::abs(position.x), Level().RightWall()->Position().x) << item->ID;
      ASSERT_LT(std::abs(position.z), Level().TopWall()->Position().z) << item->ID;
      // Allows heights from the floor to 8 above it.
      ASSERT_NEAR(position.y, Level().Floor()->Position().y + 4, 4) << item->ID;
    }
    for (const ItemsData::Item& goal : Goals().Objectives())
      ASSERT_EQ(Goals().GetGoalCardView(goal.ID)->Count(), goal.Count);
    ASSERT_EQ(Goals().View->GetAllInChildren<GoalCardView>().size(), Goals().ObjectiveCount());
  }

  // Seeded with the level number, so each parameter repeats its own sequence of choices.
  RandomStream random_;
  bool careless_ = false;
  int continues_ = 0;
  ItemList in_play_;
  ItemList gone_;
};

TEST_P(Accounting, FranticTapsAndPowerUpsNeverLoseDoubleOrMisplaceAnItem) {
  for (int move = 1; move <= Moves && !Level().LevelCompleted(); ++move) {
    SCOPED_TRACE(move);
    // Moves 1 to 17, 40 to 57 and so on are careless, which drives the tray towards overflowing.
    careless_ = move % 40 < 18;
    TapQuickly();
    ASSERT_NO_FATAL_FAILURE(CheckTheBooks());
    if (Level().Phase() == LevelController::LevelPhase::Failed) KeepPlaying();
    if (move % 30 != 0 || Level().LevelCompleted()) continue;
    RunSeconds(4);
    ASSERT_NO_FATAL_FAILURE(CheckTheScreen());
  }
  // Guards against a run that proves little: it needs several matches and at least one continued
  // failure.
  EXPECT_GE(Level().TotalMatches(), 8);
  EXPECT_GE(continues_, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, Accounting, ::testing::Values(12, 20, 24, 30));

}  // namespace
}  // namespace Pellmar::Gameplay
