/*
 * Checks how books picked up in a level become upgrade levels, overlay states and score. The
 * fixture loads a two-row table, and both tests use one book's saved record. Books wait in the
 * model until a win writes them to that record, so the level checks read it after a win.
 */
#include "gameplay/levels/level_controller.h"
#include "progression/score/score_system_controller.h"
#include "progression/upgrades/upgrade_views.h"
#include "support/level_test.h"

namespace Pellmar::Progression {
namespace {

using Gameplay::LevelController;

class BooksTest : public Testing::LevelTest {
 protected:
  static constexpr const char* Book = "BK_Recipes";

  BooksTest() { Library().Initialize(std::string(R"([{"TargetCount": 2, "XP": 10}, {"TargetCount": 4, "XP": 15}])")); }

  static UpgradeProgressionSystemController& Library() { return *UpgradeProgressionSystemController::Instance(); }
  static UpgradeData& Record() { return Saved().UpgradeSaveData().GetUpgradeData(Book); }
  static std::pair<int, int> LevelAndCountAfterWinningWith(int books) {
    Library().Model().SetSpecialItemCollected(Book, books);
    LevelController::OnLevelComplete();
    return {Record().CurrentUpgradeLevel, Record().NumberOfCollectedItems};
  }
};

TEST_F(BooksTest, AWinKeepsTheLevelsBooksAndPassingTheTargetRaisesTheLevel) {
  EXPECT_EQ(Saved().UpgradeSaveData().NumberOfSpecialItems(), 6);
  Library().Model().SetSpecialItemCollected(Book, 3);
  // The 3 books were not secured by a win, so the record must still read as locked once another
  // level loads.
  LevelController::OnLevelBeginLoad({});
  EXPECT_EQ(BookUpgradeView::GetOverlayState(Record()), BookUpgradeView::OverlayState::Locked);

  EXPECT_EQ(LevelAndCountAfterWinningWith(4), std::pair(1, 4));
  EXPECT_EQ(BookUpgradeView::GetOverlayState(Record()), BookUpgradeView::OverlayState::Upgradable);
  // Four books only meet the target of 4, so the level stayed at 1. One more makes 5, which pays 4
  // and leaves 1 at level 2.
  EXPECT_EQ(LevelAndCountAfterWinningWith(1), std::pair(2, 1));
  // 1 + 9 - 4 leaves 6. That is above the target again, yet one win raises the level by one.
  EXPECT_EQ(LevelAndCountAfterWinningWith(9), std::pair(3, 6)) << "past the table, its last row holds";

  Record().NumberOfCollectedUpgrades = 1;
  EXPECT_EQ(BookUpgradeView::GetOverlayState(Record()), BookUpgradeView::OverlayState::Unlocked)
      << "nothing is left to buy";
  EXPECT_EQ(Config<UpgradeConfigs>().RandomSpecialItemIDInRange(-1), Book);
  for (int draw = 0; draw < 20; ++draw)
    EXPECT_THAT(Config<UpgradeConfigs>().RandomSpecialItemIDInRange(99), testing::StartsWith("BK_"));
}

TEST_F(BooksTest, TheScoreAddsTheLevelItsItemsAndTheTimeLeft) {
  EXPECT_EQ(ScoreSystemController::BaseScore("Audrey", 1), 90);
  EXPECT_EQ(ScoreSystemController::BaseScore("James", 1), 100);
  EXPECT_EQ(ScoreSystemController::BaseScore("INFINITE", 7), 160);
  // Each second is worth half a point and ties go to the even number: 8.5 becomes 8, 9.5 becomes
  // 10.
  EXPECT_EQ(ScoreSystemController::TimeToScore(17), 8);
  EXPECT_EQ(ScoreSystemController::TimeToScore(19), 10);

  ScoreSystemController& score = *ScoreSystemController::Instance();
  score.UpdateScore(Book, ItemType::Extra, ItemCategory::Special);
  score.UpdateScore({{"a", ItemType::Goal, ItemCategory::Common}, {"b", ItemType::None, ItemCategory::Common}});
  // Bought upgrades pick the XP row, held at the last one: none gave 10, 7 gives 15.
  Record().NumberOfCollectedUpgrades = 7;
  score.UpdateScore(Book, ItemType::Extra, ItemCategory::Special);
  score.UpdateTimeLeftScore(20);
  EXPECT_EQ(score.SpecialScore(1), 15);
  EXPECT_EQ(score.NonSpecialScore(0), 3);
  EXPECT_EQ(score.GetScore(3), 0);
  EXPECT_EQ(score.TotalScore(), 90 + 10 + 3 + 15 + 10);
}

}  // namespace
}  // namespace Pellmar::Progression
