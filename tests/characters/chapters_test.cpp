/*
 * Tests how chapters are found by level and by number, when a chapter's reward is paid, and how
 * the books counter counts and sounds. The Chapters fixture adds packs of its own to the shared
 * ChapterConfig, and its claims go to the saved player, so the claims within a test build on one
 * another. The counter's test runs in the menu instead and listens to the mixer's voices.
 */
#include "audio/audio_manager.h"
#include "characters/chapters/books_counter.h"
#include "characters/chapters/chapter_controller.h"
#include "engine/audio/mixer.h"
#include "engine/text/text.h"
#include "support/level_test.h"
#include "support/menu_test.h"

namespace Pellmar {
namespace {

class Chapters : public Testing::LevelTest {
 protected:
  // Appends to the loaded config instead of replacing it. Ann has two chapters of ten levels,
  // enough to see them repeat, and Empty has an entry without chapters.
  Chapters() {
    const Reward coins(RewardType::Coins, RewardCategory::Quantity, 50);
    Config<ChapterConfig>().Data.push_back(
        {.PackID = "Ann",
         .ChapterDatas = {{.ChapterNo = 1, .StartLevel = 1, .EndLevel = 10, .Reward = coins},
                          {.ChapterNo = 2, .StartLevel = 11, .EndLevel = 20, .Reward = coins}}});
    Config<ChapterConfig>().Data.push_back({.PackID = "Empty"});
  }

  static ChapterController& Controller() { return *ChapterController::Instance(); }
  // Gives the change in the balance, so a claim that pays nothing gives 0 whatever the player
  // owns.
  static int CoinsFor(const LevelKey& won) {
    const int before = PlayerSave::Instance()->GetCurrency(Currency::Coins);
    Controller().TryClaimChapterEndReward(won);
    return PlayerSave::Instance()->GetCurrency(Currency::Coins) - before;
  }
};

TEST_F(Chapters, RepeatInLapsWithRisingNumbers) {
  // Each row holds a level, then the number, first and last level of its chapter. Two chapters
  // cover 20 levels, so level 21 starts the second lap: chapter 1 comes again as number 3, moved
  // by 20 to levels 21 to 30.
  const std::array<int, 4> cases[] = {{1, 1, 1, 10}, {20, 2, 11, 20}, {21, 3, 21, 30}, {40, 4, 31, 40}};
  for (const auto& [level, number, start, end] : cases) {
    const ChapterData chapter = ChapterController::GetChapterDataByLevel({"Ann", level}).value();
    EXPECT_EQ(std::tie(chapter.PackID, chapter.ChapterNo, chapter.StartLevel, chapter.EndLevel),
              std::tie("Ann", number, start, end));
    EXPECT_EQ(ChapterController::GetChapterDataByNumber("Ann", number), chapter);
  }
  const ChapterData second = ChapterController::GetChapterDataByNumber("Ann", 2).value();
  // Chapter 2 starts at level 11, so level 15 has 15 - 11 = 4 levels behind it. A level outside
  // the chapter, before or after, reads as full.
  EXPECT_EQ(second.GetChapterProgress(15), std::pair(4, 10));
  EXPECT_EQ(second.GetChapterProgress(21), std::pair(10, 10));
  EXPECT_EQ(second.GetChapterProgress(1), std::pair(10, 10));
}

TEST_F(Chapters, MissingContentGivesNothing) {
  for (const char* pack : {"Empty", "Nobody"}) {
    // Number 0 stands for no chapter, both for an entry without chapters and for a pack with no
    // entry.
    EXPECT_EQ(ChapterController::GetCurrentChapterNumber({pack, 1}), 0);
    EXPECT_FALSE(ChapterController::GetChapterDataByNumber(pack, 1));
    EXPECT_FALSE(Controller().TryShowChapter({pack, 1}));
  }
  EXPECT_FALSE(ChapterController::GetChapterDataByNumber("Ann", 0));
}

TEST_F(Chapters, EachPaysOnceAtItsLastLevel) {
  // The first grant also brings in a new player's coins.
  CoinsFor({"Ann", 10});
  EXPECT_TRUE(Controller().IsChapterEnd());
  EXPECT_EQ(CoinsFor({"Ann", 10}), 0);
  // Level 19 lies inside chapter 2, so it pays nothing and turns IsChapterEnd off again, while
  // NeedsUpdate stays on.
  EXPECT_EQ(CoinsFor({"Ann", 19}), 0);
  EXPECT_TRUE(Controller().NeedsUpdate());
  EXPECT_FALSE(Controller().IsChapterEnd());
  EXPECT_EQ(CoinsFor({"Ann", 20}), 50);
  // Level 30 ends chapter 3, which repeats chapter 1. It pays the 50 coins again, since each lap's
  // chapter counts as its own.
  EXPECT_EQ(CoinsFor({"Ann", 30}), 50);

  EXPECT_EQ(CoinsFor({"Audrey", 5}), 0);
  EXPECT_FALSE(Controller().NeedsUpdate());
}

using BooksCounter = Testing::MenuTest;

TEST_F(BooksCounter, EachNewBookLandsWithASoundAndATakenBackOneInSilence) {
  EnterMenu();
  const Ref<Node> counter = Template<>("Characters/BooksCounter").Instantiate(Scenes::Find<PopUpsCanvas>()->GetNode());
  const auto landing = AudioManager::Instance()->GetSound(AudioConsts::SPECIAL_OBJECT_LAND, SoundType::SFX)->Clip;
  // Holds the voices that play the landing clip, by address, so one heard over several frames
  // counts once.
  std::set<const void*> landings;
  const auto then = [&](void (BooksCounterController::*step)()) {
    (*BooksCounterController::Instance().*step)();
    // The voices are read before the first frame runs, so a sound started by the step itself is
    // caught.
    for (int frame = 0; frame < 5; ++frame, RunFrames()) {
      for (const auto& voice : Mixer::Voices()) {
        if (voice->Clip == landing.Shared()) landings.insert(voice.get());
      }
    }
    return counter->GetInChildren<Text>()->PlainText();
  };
  EXPECT_EQ(then(&BooksCounterController::Initialize), "0");
  for (int book = 1; book <= 3; ++book)
    EXPECT_EQ(then(&BooksCounterController::SpecialItemCollected), std::to_string(book));
  EXPECT_EQ(then(&BooksCounterController::DecrementCounter), "2");
  // Three for the three books: neither Initialize nor DecrementCounter may add a landing.
  EXPECT_EQ(landings.size(), 3U);
}

}  // namespace
}  // namespace Pellmar
