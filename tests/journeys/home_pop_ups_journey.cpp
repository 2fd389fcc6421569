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
