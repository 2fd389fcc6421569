/*
 * Checks that the packed levels and a thousand generated rounds can be won at every player skill.
 * One routine does the judging: it adds up the items that would spawn for a skill and compares
 * them with the objectives worked out for the same skill. Other tests pin down particular levels
 * that the rest of the game expects and the way the generator behaves.
 */
#include <map>
#include <set>

#include "gameplay/generator/level_generator_controller.h"
#include "gameplay/levels/level_controller.h"
#include "support/level_test.h"

namespace Pellmar::Gameplay {
namespace {

using BoxTower::LevelGeneratorController;

constexpr std::size_t MostGoalCards = 6;
constexpr int MostItems = 170;

class LevelContent : public Testing::LevelTest {
 protected:
  // Thousands of levels are produced here, so logging is off for the fixture's lifetime; the
  // destructor turns it on again for the tests that follow.
  LevelContent() { Log::SetEnabled(false); }
  ~LevelContent() override { Log::SetEnabled(true); }

  static LevelData Round(int number, PlayerSkill skill = PlayerSkill::Average) {
    return LevelGeneratorController::Instance()->GenerateLevel(number, skill);
  }

  // Winnable means that every kind comes in whole triples, that each goal asks for exactly the
  // copies that spawn, and that the time and the board's limits suffice.
  static void ExpectWinnable(const LevelData& level, PlayerSkill skill, bool is_infinite) {
    const ItemsData& catalogue = LevelController::ItemsData();
    std::map<std::string, int> on_board;
    std::map<std::string, ItemType> types;
    for (const ItemsData::Item& record : level.Items) {
      const ItemsData::Item* known = catalogue.GetItem(record.ID);
      ASSERT_TRUE(known != nullptr && known->ItemTemplate.Fits()) << record.ID;
      EXPECT_EQ(record.Category, known->Category) << record.ID;
      EXPECT_TRUE(record.Count > 0 && record.Count % 3 == 0) << record.ID;
      // `emplace` leaves an existing entry alone and returns it, so a second record of an id is
      // compared with the type of the first. A kind that is a goal in one record and an extra in
      // another fails.
      EXPECT_EQ(types.emplace(record.ID, record.Type).first->second, record.Type) << record.ID;
      // Several records may share an id, so the counts add up. An infinite round is not filtered
      // here by skill.
      if (is_infinite || LevelController::ShouldSpawnBasedOnPlayerSkill(record.SkillLevel, skill))
        on_board[record.ID] += record.Count;
    }

    // Uses the same spawn rule as the sum above; otherwise the two counts could not be compared.
    const auto goals =
        LevelModel::GetObjectives(level, catalogue, skill, LevelController::ShouldSpawnBasedOnPlayerSkill, is_infinite);
    EXPECT_TRUE(!goals.empty() && goals.size() <= MostGoalCards);
    int taps = 0;
    for (const ItemsData::Item& goal : goals) {
      EXPECT_EQ(goal.Count, on_board[goal.ID]) << goal.ID;
      taps += goal.Count;
    }
    // Asks for more than 1.2 seconds per goal item: 30 of them need over 36 seconds.
    EXPECT_GT(level.Time, 1.2 * taps);
    EXPECT_LE(level.TotalItemCount(), MostItems);
  }
};

TEST_F(LevelContent, EveryLevelCanBeWonAtEverySkill) {
  ASSERT_EQ(Packs().TotalLevels(), LevelPacksModel::TOTAL_LEVELS) << "TOTAL_LEVELS must count the packs' levels";
  for (int number = 1; number <= Packs().TotalLevels(); ++number) {
    SCOPED_TRACE(number);
    const LevelKey key = *Packs().LevelWithNumber(number);
    for (const PlayerSkill skill : EnumValues<PlayerSkill>())
      ExpectWinnable(*Packs().GetLevel(key.PackID, key.LevelID), skill, false);
  }
}

TEST_F(LevelContent, AThousandRoundsCanBeWonAtEverySkill) {
  for (int number = 1; number <= 1000; ++number) {
    SCOPED_TRACE(number);
    for (const PlayerSkill skill : EnumValues<PlayerSkill>()) ExpectWinnable(Round(number, skill), skill, true);
  }
}

TEST_F(LevelContent, TheTutorialsAndMilestonesFindTheLevelsTheyExpect) {
  std::set<std::string> triples;
  const LevelData& first = *Packs().GetLevel("Audrey", 1);
  for (const ItemsData::Item& record : first.Items) {
    if (record.Type == ItemType::Goal && record.SkillLevel == SkillLevel::Average && record.Count == 3)
      triples.insert(record.ID);
  }
  EXPECT_EQ(triples.size(), 3);
  // Three kinds of three make nine, so the triples found above are the whole board.
  EXPECT_EQ(first.TotalItemCount(), 9);

  for (int id = 1; id <= 14; ++id) {
    const LevelDifficulty difficulty = Packs().LevelDifficulty({"Audrey", id});
    // Of the first fourteen levels, number 14 and no other has to be hard or very hard.
    EXPECT_EQ(difficulty == LevelDifficulty::Hard || difficulty == LevelDifficulty::VeryHard, id == 14) << id;
  }
  EXPECT_GT(Packs().GetLevel("James", 1)->CratesCount, 0);
  EXPECT_NE(Packs().LevelDifficulty({"James", 1}), LevelDifficulty::Bonus);
}

TEST_F(LevelContent, ARoundRepeatsFitsTheSkillAndLeavesTheCatalogueAlone) {
  const LevelData round = Round(4);
  // Another round in between shows that round 4 depends on its number and not on what was
  // generated before it.
  Round(5);
  EXPECT_TRUE(SameFields(Round(4), round));
  EXPECT_EQ(round.Difficulty, LevelDifficulty::Hard);
  EXPECT_LT(Round(4, PlayerSkill::Bad).Items.size(), Round(4, PlayerSkill::Good).Items.size());
  EXPECT_TRUE(SameFields(Round(1, PlayerSkill::Bad), Round(1, PlayerSkill::Good)));
  // The catalogue's own record must still have a count of 0, so the generator may set counts on
  // copies only.
  EXPECT_EQ(LevelController::ItemsData().GetItem(round.Items[0].ID)->Count, 0);
  EXPECT_THROW(Round(0), std::invalid_argument);
}

TEST_F(LevelContent, TheGeneratorCopesWithTooFewItems) {
  // Cuts the configured list to two entries before generating. The round must still get more than
  // two records, and all of them become goals.
  Config<BoxTower::BoxTowerItemsData>().BoxTowerItems.resize(2);
  const LevelData round = Round(2);
  EXPECT_GT(round.Items.size(), 2);
  for (const ItemsData::Item& record : round.Items) EXPECT_EQ(record.Type, ItemType::Goal);
}

}  // namespace
}  // namespace Pellmar::Gameplay
