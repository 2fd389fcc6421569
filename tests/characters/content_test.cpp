/*
 * Loads the authored content and compares its parts by position and by pack ID, so that a change
 * to one that leaves out the others shows up. The main test walks the collection's packs in order
 * and hands each to the fixture's helpers, which check items, chapters and texts. The remaining
 * tests look at the neighbours' names in several scripts and at what the crates contain.
 */
#include "characters/chapters/chapter_config.h"
#include "characters/character_configs.h"
#include "characters/character_views.h"
#include "characters/collection/character_backpack.h"
#include "characters/collection/character_items_controller.h"
#include "characters/collection/character_pack.h"
#include "characters/mechanics/characters_mechanic_controller.h"
#include "localization/tessiv.h"
#include "support/level_test.h"

namespace Pellmar::CharacterItems {
namespace {

/// The star ladder, the level packs, the chapters and the neighbours are authored apart. A mismatch strands the player.
class CharacterContent : public Testing::LevelTest {
 protected:
  // The tests look texts up through Tessiv, so it is set up before any of them runs.
  CharacterContent() { Tessiv::Init(); }

  static CharacterItemsController& Collection() { return *CharacterItemsController::Instance(); }

  // The item ID from the collection leads to the texts and the picture, while the backpack's nodes
  // are matched by position. All of them have to agree for each item.
  static void ExpectKeepsakes(int pack, const std::string& id) {
    const auto backpack =
        Template<CharacterBackpack>("Backpacks/Backpack_" + Gameplay::LevelPacksHelper::Abreviate(id)).Instantiate();
    EXPECT_EQ(std::ssize(backpack->CharacterItems), Collection().NumberofItems(pack));
    for (int item = 0; item < Collection().NumberofItems(pack); ++item) {
      const std::string name = Collection().ItemID(pack, item);
      const auto* texts = Config<CharacterItemsConfigs>().GetItemData(id, name);
      // A failed ASSERT leaves only this helper, so the caller still goes on to the chapters and
      // the other packs. Without it the next line would read through a null pointer.
      ASSERT_NE(texts, nullptr) << name;
      EXPECT_EQ(texts->ID, name);
      ExpectTexts({texts->TitleKey, texts->DescriptionKey});
      const Asset<Sprite> picture = CharacterItemIconHelper::GetCharacterItemSprite(id, name);
      ASSERT_TRUE(picture) << name;
      // The nodes count from 1, so item 0 is Keepsake1. It must show the very picture that the
      // helper finds for the item.
      const Ref<Node> in_the_bag = backpack->GetNode().FindDeep(fmt::format("Keepsake{}", item + 1));
      EXPECT_EQ(in_the_bag->Get<Image>()->Sprite.Path(), picture.Path());
    }
    EXPECT_FALSE(Meta().PackCompletionRewards(id).empty());
  }

  // The chapters must follow one another without a gap or an overlap, starting at level 1.
  static void ExpectContiguous(const ChapterPackData& pack) {
    int next_level = 1;
    // A prologue takes number 0, so the first chapter after it is number 1, as in a pack without
    // one. An empty list throws at at(0).
    int next_number = pack.ChapterDatas.at(0).Prologue ? 0 : 1;
    for (const ChapterData& chapter : pack.ChapterDatas) {
      EXPECT_EQ(chapter.ChapterNo, next_number++);
      // std::exchange gives the start expected so far and stores the next one: after a chapter
      // that ends at level 10, the next must start at 11.
      EXPECT_EQ(chapter.StartLevel, std::exchange(next_level, chapter.EndLevel + 1));
      EXPECT_GT(chapter.TotalLevelsInChapter(), 1);
      if (!chapter.Prologue) EXPECT_GT(chapter.GetReward().Count(), 0) << chapter.ChapterNo;
    }
  }

  static void ExpectTexts(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) EXPECT_FALSE(Tessiv::GetLocal(key).empty()) << key;
  }
};

TEST_F(CharacterContent, LadderPacksChaptersAndNeighboursAgree) {
  const int packs = Collection().NumberOfPacks();
  const auto& chapters = Config<ChapterConfig>().Data;
  const auto& neighbours = Config<CharacterConfigs>().Datas;
  const Ref<Node> carousel = Template<>("Characters/Carousel").Instantiate();
  const Ref<Node> figure = Template<>("Characters/Figure").Instantiate();
  ASSERT_FALSE(Packs().HasPack(packs));
  // Asserted, not just expected, because the loop below uses the pack's index in both lists. Each
  // has one entry more than the collection has packs; in the chapters it is the infinite pack,
  // checked after the loop.
  ASSERT_EQ(std::ssize(chapters), packs + 1);
  ASSERT_EQ(std::ssize(neighbours), packs + 1);
  EXPECT_EQ(std::ssize(carousel->GetAllInChildren<CharacterPack>(Search::All)), packs + 1);

  // Runs on from pack to pack without a reset, so MetaLevel has to count 1, 2, 3 and onward
  // through the whole ladder.
  int meta_level = 0;
  for (int pack = 0; pack < packs; ++pack) {
    const std::string id = Collection().PackID(pack);
    SCOPED_TRACE(id);
    EXPECT_EQ(Packs().PackID(pack), id);
    // The first pack has one star fewer than levels, the others one for each level: 30 levels
    // would make 29 stars in the first pack and 30 in a later one.
    EXPECT_EQ(Collection().NumberOfTotalStars(pack), Packs().NumLevels(id) - (pack == 0 ? 1 : 0));
    for (const auto& entry : Collection().PackData(pack)) EXPECT_EQ(entry.MetaLevel, ++meta_level);
    ExpectKeepsakes(pack, id);

    EXPECT_EQ(chapters[pack].PackID, id);
    EXPECT_EQ(chapters[pack].NumOfLevels(), Packs().NumLevels(id));
    ExpectContiguous(chapters[pack]);
    for (const ChapterData& chapter : chapters[pack].ChapterDatas) ExpectTexts({chapter.TextKey});

    const CharacterData& neighbour = neighbours[pack];
    EXPECT_EQ(neighbour.CharacterID, id);
    ExpectTexts({neighbour.NameKey, neighbour.CharacterDialogueKey, neighbour.StarKey, neighbour.LikesKey,
                 neighbour.DislikesKey, neighbour.StartKey, neighbour.EndKey});
    // The same figure is used for each pack in turn, so SetCharacter has to work on one that
    // already shows somebody else.
    figure->Get<CharacterView>()->SetCharacter(id);
    EXPECT_TRUE(figure->Find(id)->IsActive());
  }

  EXPECT_EQ(chapters.back().PackID, Gameplay::LevelPacksModel::INFINITE_ID);
  EXPECT_FALSE(chapters.back().ChapterDatas.at(0).Prologue);
  ExpectContiguous(chapters.back());
  // The backpack's tutorials wait for a keepsake with level 5 next.
  EXPECT_EQ(Meta().RequiredStars(0), 3);
}

// Their id is the name in Latin letters, which would stand out in a line of Cyrillic, kana, Arabic or Devanagari.
TEST_F(CharacterContent, ANeighbourIsNamedInTheScriptOfThePlayersLanguage) {
  // The flag tells whether the shown name must be the same as CharacterID or must differ from it.
  const std::pair<std::string, bool> cases[] = {{"ru", false}, {"ja", false}, {"ar", false},
                                                {"hi", false}, {"de", true},  {"en", true}};
  for (const auto& [language, latin] : cases) {
    Tessiv::ChangeSelectedLanguageId(language);
    for (const CharacterData& neighbour : Config<CharacterConfigs>().Datas) {
      if (neighbour.NameKey.empty()) continue;
      EXPECT_EQ(neighbour.Name() == neighbour.CharacterID, latin) << language << " " << neighbour.Name();
    }
  }
  Tessiv::ChangeSelectedLanguageId("en");
}

TEST_F(CharacterContent, EveryDifficultyHasItsCrates) {
  using namespace CharacterMechanics;
  Template<> crate;
  // The crate template starts out unset and is passed in to be filled, so Fits() can be asked only
  // after this call.
  const auto records = CharactersMechanicController::GetMechanicData<JamesMechanicsData>(crate);
  EXPECT_TRUE(crate.Fits());
  ASSERT_EQ(records.size(), 4);
  for (size_t i = 0; i < records.size(); ++i) {
    // A record's place in the list must match the value of its difficulty, so the order counts as
    // well as the number.
    EXPECT_EQ(records[i].LevelDifficulty, static_cast<LevelDifficulty>(i));
    EXPECT_FALSE(records[i].Crates.empty());
  }
}

TEST_F(CharacterContent, ACrateIsAllOfOneKindAndNeedsALiveEventForEventItems) {
  using CharacterMechanics::CrateData;
  const CrateData::Content goals{ItemType::Goal, ItemCategory::Common, 2};
  const CrateData::Content power_ups{ItemType::Extra, ItemCategory::PowerUp, 2};
  // Makes three contents of 2 each, either all goals or all power-ups, at even odds.
  CrateData crate{ItemType::Goal, ItemCategory::Common, 2, 0.5F, ItemType::Extra, ItemCategory::PowerUp, 3};
  int with_goals = 0;
  for (int seed = 0; seed < 40; ++seed) {
    const auto contents = crate.GetCrateData(seed);
    EXPECT_TRUE(contents == std::vector(3, goals) || contents == std::vector(3, power_ups));
    // The same seed must give the same contents again.
    EXPECT_EQ(contents, crate.GetCrateData(seed));
    with_goals += contents.at(0) == goals ? 1 : 0;
  }
  // Even odds over 40 seeds give about 20 crates of goals, and anything from 10 to 30 passes.
  EXPECT_NEAR(with_goals, 20, 10);

  // The second kind now needs an event, and none is live here. The crate must fall back to goals
  // although ItemProbability is 0.
  crate.ItemProbability = 0;
  crate.SecondaryItemCategory = ItemCategory::Event;
  EXPECT_EQ(crate.GetCrateData(1), std::vector(3, goals));
  // A crate that isn't to be carried out gives an empty list, not an error.
  crate.ExcecuteProbability = -1;
  EXPECT_TRUE(crate.GetCrateData(1).empty());
}

}  // namespace
}  // namespace Pellmar::CharacterItems
