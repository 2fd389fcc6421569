/*
 * Tests the states of character items and packs while stars are earned and items collected. The
 * fixture gives Meta() a small ladder of its own, and the tests change progress there and read the
 * outcome from CharacterItemsController, which has to follow without being told.
 */
#include "characters/collection/character_items_controller.h"
#include "support/level_test.h"

namespace Pellmar::CharacterItems {
namespace {

using Ladder = std::vector<Progression::MetaProgression>;

class Collection : public Testing::LevelTest {
 protected:
  Collection() {
    Meta().Initialize(Ladder{{"Cup", 1, "Audrey", 1, {}}, {"Jar", 2, "Audrey", 1, {}}, {"Oar", 3, "James", 2, {}}});
  }

  static CharacterItemsController& Items() { return *CharacterItemsController::Instance(); }
  static std::string States() {
    return fmt::format("{} {} | {}", Items().GetState(0, 0), Items().GetState(0, 1), Items().GetState(1, 0));
  }
  // Goes through both steps at once, earning the stars and collecting the item. The first test
  // also calls LevelCompleted() by itself to stop between them.
  static void Complete(int stars) {
    Meta().CalculateStarProgression(stars);
    Meta().MetaCollected();
  }
};

TEST_F(Collection, APackStaysCurrentUntilItsLastKeepsakeHasBeenShown) {
  EXPECT_EQ(States(), "Unlocking Locked | Locked");
  Complete(1);
  Meta().LevelCompleted();
  EXPECT_EQ(States(), "Collected Unlocked | Locked");
  // The second item is Unlocked but not yet Collected. The pack already counts as completed, yet
  // it stays current and the next one stays locked.
  EXPECT_TRUE(Items().IsCurrentPackCompleted());
  EXPECT_EQ(Items().CurrentItem(), std::pair(0, 1));
  EXPECT_EQ(Items().GetPackState(1, false), CharacterPackState::Locked);

  Meta().MetaCollected();
  EXPECT_EQ(States(), "Collected Collected | Unlocking");
  EXPECT_EQ(Items().CurrentPackID(), "James");
  EXPECT_EQ(Items().GetPackState(0, false), CharacterPackState::Completed);
  EXPECT_EQ(Items().GetPackState(1, false), CharacterPackState::Unlocked);
  EXPECT_EQ(Items().GetPackState(1, true), CharacterPackState::Locked);

  Complete(2);
  EXPECT_EQ(Items().CurrentPack(), 1);
  EXPECT_EQ(Items().GetPackState(1, false), CharacterPackState::Completed);
}

TEST_F(Collection, FollowsANewLadderAndRefusesASplitPack) {
  EXPECT_EQ(Items().ItemData("James", "Cup"), nullptr);
  // Pack A comes back after B. A pack's items must stand together in the ladder, so this throws.
  EXPECT_THROW(Items().Initialize({{"Cup", 1, "A", 1, {}}, {"Oar", 2, "B", 1, {}}, {"Jar", 3, "A", 1, {}}}), DataError);
  EXPECT_EQ(Items().ItemID(1, 0), "Oar");

  Meta().Initialize(Ladder{});
  // With no ladder there is no current pack: the index is -1, the ID is empty, and asking for the
  // old positions gives Locked instead of failing.
  EXPECT_EQ(Items().CurrentPack(), -1);
  EXPECT_EQ(Items().CurrentPackID(), "");
  EXPECT_EQ(States(), "Locked Locked | Locked");
}

}  // namespace
}  // namespace Pellmar::CharacterItems
