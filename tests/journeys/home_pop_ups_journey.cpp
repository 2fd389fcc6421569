#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

using HomePopUpsJourney = Journey;

TEST_F(HomePopUpsJourney, TheChapterBarOpensTheJournalWhichLeadsIntoTheLevel) {
  Launch();
  Send("advance 12");
  Send("reach home");
  Tap("Overlay/Chapter");
  WaitForPopUp("ChapterJournalPopUp");
  Wait(0.5);
  EXPECT_TRUE(Shows("2/5"));
  EXPECT_TRUE(Shows("The pantry is all jam")) << "the story so far is told";
  Tap("Content/Play");
  WaitFor("popups", Data::ParseJson(R"(["LevelBeginPopUp"])"));
}

// Popups of the chain, a chapter's end and a new keepsake follow these wins.
TEST_F(HomePopUpsJourney, AfterAWinHomeTakesTapsOrShowsItsNextPopUpAtOnce) {
  constexpr double MostDeafSeconds = 0.6;
  Launch({.Arguments = {"--ads", "none"}});
  int won = 0;
  for (const int level : {3, 4, 5, 6, 10}) {
    SCOPED_TRACE(fmt::format("after level {}", level));
    Send(fmt::format("advance {}", level - 1 - std::exchange(won, level)));
    Send("reach board");
    ASSERT_EQ(State()["level"].AsInt(), level);
    Send("win");
    Tap("Continue");
    EXPECT_LE(LongestDeafStretch(6), MostDeafSeconds);
  }
}

TEST_F(HomePopUpsJourney, ATabTappedBeforeTheChainsPopUpStopsTheChain) {
  Launch({.Arguments = {"--ads", "none"}});
  Send("advance 4");
  Send("reach board");
  Send("win");
  Tap("Continue");
  Tap("Buttons/Store");
  WaitFor("tab", "Store");
  Wait(3);
  EXPECT_EQ(State()["popups"], Data::ParseJson("[]")) << "the daily package waits for the next visit home";
  Tap("Buttons/Home");
  WaitForPopUp("DailyPackagePopUpView");
}

// The daily package's first day draws its reward by the clock, which gives an undo at this moment.
TEST_F(HomePopUpsJourney, AGiftsPowerUpFliesToACounterOfItsKindOverTheGiftAndIsCountedIn) {
  Launch({.Now = "2027-03-01T10:00:00.316Z", .Arguments = {"--ads", "none"}});
  Send("advance 4");
  Send("reach board");
  Send("win");
  Tap("Continue");
  WaitForPopUp("DailyPackagePopUpView");
  Tap("Day1");
  WaitForPopUp("GiftPopUp");
  Wait(1);
  Tap("TapButton");
  Wait(2.5);
  ASSERT_FALSE(TextAt("Rewards/PowerUp_Undo/Body/Count").empty());
  Tap("TapButton");
  // The bar counts no power-up, and the popup below would hide one that flew to Home's Play button.
  WaitUntil("the counter of the gift", [&] { return !TextAt("Gift/Frame/Gain/Label").empty(); }, 0.5);
  Wait(0.4);
  EXPECT_TRUE(Shows("Your next package is on its way.")) << "the popup below is back as the gift's overlay fades";
  const int had = std::stoi(TextAt("Gift/Frame/Gain/Label"));
  WaitUntil("the undo counted in", [&] { return TextAt("Gift/Frame/Gain/Label") == std::to_string(had + 1); }, 1.2);
  WaitForPopUp("DailyPackagePopUpView");
}

TEST_F(HomePopUpsJourney, TheBackKeyOnHomeAsksBeforeItLeavesTheGame) {
  Launch();
  Send("advance 2");
  Send("reach home");
  Send("back");
  Tap("Stay");
  WaitFor("popups", Data::ParseJson("[]"));
  Send("back");
  Wait(0.5);
  EXPECT_TRUE(Send("click Exit").Get("quit", false));
}

}  // namespace
}  // namespace Pellmar::Testing
