/*
 * Checks how the controller shows, hides, chains and times tutorial views, on a small scene built
 * from text. Each test shows a view, lets time run for its animations and then looks at the
 * current type, the input state or the events heard.
 */
#include "tutorial/ftue_controller.h"

#include "config/config_controller.h"
#include "support/log_capture.h"
#include "tutorial/ftue_view.h"
#include "ui/input/cv_input_module.h"
#include "ui/ui_test.h"

namespace Pellmar::FTUE {
namespace {

class FTUEControllerTest : public Testing::UiTest {
 protected:
  FTUEControllerTest() {
    ConfigController::Instance()->Init();
    // Book1 and Book2 get their views here: the first is timed at 2 seconds, the second names
    // TowerLevel as the next. Both start inactive, so nothing shows until a test asks for it.
    Build(R"(
Canvas:
CvInputModule:
/Control: {size: 200, pos: [0, 600], Button: }
/Tutorial:
  fill: 0
  Canvas:
  FTUECanvas:
  /Timed: {extends: Tutorial/View, active: false, FTUEView: {Type: Book1, Timed: true, FTUETime: 2}}
  /Chained: {extends: Tutorial/View, active: false, FTUEView: {Type: Book2, NextFTUE: FTUE/TowerLevel}}
)");
  }

  static FTUEController& Tutorial() { return *FTUEController::Instance(); }
  bool CanvasTakesInput() const { return On<Canvas>("Tutorial")->TakesInput; }
};

TEST_F(FTUEControllerTest, ShowsATypeOnceUnlessForcedAndThenReusesItsView) {
  const Ref<FTUEView> view = Tutorial().ShowFTUE(FTUEType::ExtraTime);
  // Sets a restriction that hiding has to lift, or the rest of the game would stay out of reach.
  view->RestrictInputTo(root_->Find("Control"));
  Tutorial().HideCurrentFTUE();
  RunSeconds(0.5);
  EXPECT_FALSE(Tutorial().IsAnyFTUEShowing());
  EXPECT_FALSE(CvInputModule::Instance()->IsRestricted());
  EXPECT_FALSE(CanvasTakesInput());

  EXPECT_FALSE(Tutorial().ShowFTUE(FTUEType::ExtraTime));
  // Forcing shows a type already seen, and comparing with the first pointer proves that no second
  // view was made.
  EXPECT_EQ(Tutorial().ShowFTUE(FTUEType::ExtraTime, FTUECanvasType::Overlay, true), view);
  RunSeconds(2);
  EXPECT_EQ(Tutorial().IsFTUEOpen(FTUEType::ExtraTime), view);
}

TEST_F(FTUEControllerTest, ATypeWithNoTemplateIsReportedAndStaysSeen) {
  // Must exist before the call, since it collects the error lines written during its lifetime.
  const Testing::LogCapture errors;
  EXPECT_FALSE(Tutorial().ShowFTUE(FTUEType::Book6));
  EXPECT_EQ(errors.Lines, std::vector<std::string>{"No FTUE found, of type: Book6"});
  EXPECT_TRUE(FTUEController::FTUESeen(FTUEType::Book6));
}

TEST_F(FTUEControllerTest, ASkippedAnimationStillUnlocksAndOpens) {
  const Ref<FTUEView> view = Tutorial().ShowFTUE(FTUEType::RemoveItems);
  Watch(view->OnUnlockSFX, "unlock");
  Watch(view->OnOpen, "open");
  RunFrames(2);
  // The touch comes two frames in, while the animation still runs. Both events must follow within
  // 0.3 seconds, the unlock first.
  Gesture({Middle});
  RunSeconds(0.3);
  EXPECT_EQ(Heard(), "unlock open");
}

TEST_F(FTUEControllerTest, TheNextViewOfAChainKeepsTheCanvasTakingTouches) {
  Tutorial().ShowFTUE(FTUEType::Book2);
  Tutorial().HideCurrentFTUE();
  // Time for Book2 to close and TowerLevel to open. Closing a view with no successor turns the
  // canvas input off, which must not happen here.
  RunSeconds(0.5);
  EXPECT_EQ(Tutorial().CurrentType(), FTUEType::TowerLevel);
  EXPECT_TRUE(CanvasTakesInput());
}

TEST_F(FTUEControllerTest, ATimedViewClosesItselfButNeverALaterOne) {
  Tutorial().ShowFTUE(FTUEType::Book1);
  RunSeconds(3.2);
  EXPECT_FALSE(Tutorial().IsAnyFTUEShowing());

  Tutorial().ShowFTUE(FTUEType::Book1, FTUECanvasType::Overlay, true);
  // Book1's 2 seconds are over by now, and it is then hidden by hand as well. The 3 seconds after
  // ExtraTime opens leave time for a late close from Book1 to show itself by closing the wrong
  // view.
  RunSeconds(2.6);
  Tutorial().HideCurrentFTUE();
  Tutorial().ShowFTUE(FTUEType::ExtraTime);
  RunSeconds(3);
  EXPECT_EQ(Tutorial().CurrentType(), FTUEType::ExtraTime);
}

}  // namespace
}  // namespace Pellmar::FTUE
