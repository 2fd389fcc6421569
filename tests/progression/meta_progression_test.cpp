/*
 * Checks how stars and scores move the player along a short reward ladder whose entries need 2, 3
 * and 4 stars. Place gives the entry reached and the stars held towards it. Loading the ladder
 * also converts an old save, so a test that needs one writes it first.
 */
#include "save/records/character_level_packs_save.h"
#include "save/records/progression_records.h"
#include "support/level_test.h"

namespace Pellmar::Progression {
namespace {

class StarLadder : public Testing::LevelTest {
 protected:
  static void UseShortLadder() {
    Meta().Initialize(std::string(R"([
        {"PackID": "Audrey", "RequiredStars": 2, "TierRewards": [{"RewardType": 6, "Quantity": 10}]},
        {"PackID": "Audrey", "RequiredStars": 3, "TierRewards": [{"RewardType": 6, "Quantity": 20}]},
        {"PackID": "James", "RequiredStars": 4}])"));
  }

  static std::pair<int, int> Place() { return {Meta().CurrentMetaLevel(), Meta().CurrentStars()}; }
};

TEST_F(StarLadder, ACompletedEntryWaitsToBeCollected) {
  UseShortLadder();
  std::vector<int> collected;
  MetaProgressionSystemController::OnItemCollected.Subscribe(Meta(), [&](int index) { collected.push_back(index); });
  Meta().LevelCompleted();
  EXPECT_TRUE(Meta().MetaJustUpdated() && !Meta().JustUnlocked());
  // This makes 6 stars against the 2 needed, but the surplus is dropped: the next entry starts at
  // 0.
  Meta().CalculateStarProgression(5);
  EXPECT_EQ(Place(), std::pair(1, 0));
  EXPECT_EQ(Meta().CollectedMetas(), 0);
  // The rewards shown are still those of the finished entry, 10 rather than 20, until it is
  // collected.
  EXPECT_EQ(Meta().CurrentRewards().at(0).Count(), 10);

  Meta().MetaCollected();
  EXPECT_EQ(collected, std::vector{0});
  EXPECT_EQ(Meta().CollectedMetas(), 1);
  EXPECT_EQ(Meta().PackCompletionRewards("Audrey").at(0).Count(), 20);
  EXPECT_EQ(Meta().PackEndIndex("Nobody"), 2);
}

TEST_F(StarLadder, StarsCountOnAfterTheLastEntry) {
  UseShortLadder();
  for (int star = 0; star < 11; ++star) Meta().LevelCompleted();
  // The three entries use 2 + 3 + 4 = 9 of the 11 stars, leaving 2 past the end.
  EXPECT_EQ(Place(), std::pair(3, 2));
  EXPECT_EQ(Meta().TotalCollectedStars(), 11);
  EXPECT_EQ(Meta().CurrentPackID(), "James");
  EXPECT_EQ(Meta().CurrenCollectingPackID(), std::nullopt);
}

TEST_F(StarLadder, AScoreCarriesOverButNeverCompletesTheLastEntry) {
  UseShortLadder();
  Meta().CalculateProgression(3);
  EXPECT_EQ(Place(), std::pair(1, 1));
  Meta().CalculateProgression(12);
  // 1 + 12 - 3 leaves 10. The last entry needs 4, but a score does not complete it.
  EXPECT_EQ(Place(), std::pair(2, 10));
}

TEST_F(StarLadder, AnOldSaveGetsAStarForEachWonLevelOfItsUnlockedPacks) {
  for (int id = 1; id <= 4; ++id) {
    Packs().SetLevelCompleted({"Audrey", id});
    Packs().SetLevelCompleted({"James", id});
  }
  Saved().MetaProgressSaveData() = {.CurrentMetaLevel = 2, .CurrentXP = 500};
  UseShortLadder();
  // The old level and XP are discarded. The place is rebuilt from 3 stars: 2 pay for the first
  // entry and 1 is left.
  EXPECT_EQ(Place(), std::pair(1, 1));
  EXPECT_EQ(Meta().CurrentXP(), 0);
}

}  // namespace
}  // namespace Pellmar::Progression
