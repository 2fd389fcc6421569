/*
 * Builds small screens around progress bars, timers, safe areas, layout groups, text helpers and
 * screen scalers, and reads the results from labels and boxes. Time and window size are simulated,
 * which makes exact texts and sizes possible. Some changes show at once and others need frames or
 * seconds to run, and many checks depend on that difference. The suite uses the general screen
 * fixture under a name of its own.
 */
#include "engine/animation/animator.h"
#include "ui/ui_test.h"
#include "ui/widgets/canvas_utilities.h"
#include "ui/widgets/cv_multiple_text.h"
#include "ui/widgets/cv_progress_bar.h"
#include "ui/widgets/cv_timer.h"
#include "ui/widgets/layout_widgets.h"

namespace Pellmar::Testing {
namespace {

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, AProgressBarClampsCountsAndCarriesItsPointer) {
  Build("{extends: UI/ProgressBar, size: [214, 64], CvProgressBar: {ProgressBarPointers: [Pin]}, /Pin: {size: 10}}");
  const auto bar = root_->Get<CvProgressBar>();
  const auto text = On<Text>("Label");
  bar->SetProgressBarFill(12, 10, true);
  EXPECT_EQ(text->Value, "10 / 10");
  // Gives no maximum, so it is measured against the 10 set before: half full, which puts the
  // pointer at 100.
  bar->SetProgressBarFill(5, true);
  EXPECT_EQ(root_->Find("Pin")->Box().AnchoredPosition().x, 100);

  bar->SetProgressBarFill(15, 20, false, 1, [this] { heard_.emplace_back("done"); });
  RunSeconds(0.5);
  // The count itself is animated: half way from 5 to 15 is 10, shown against the new maximum.
  EXPECT_EQ(text->Value, "10 / 20");
  EXPECT_TRUE(bar->BarAnimating);
  RunSeconds(0.6);
  EXPECT_EQ(Heard(), "done");
  EXPECT_EQ(bar->CurrentFill(), 0.75F);
  bar->AddProgress(1, true);
  EXPECT_EQ(text->Value, "10 / 10");
  // Filling the bar up also sets this flag on the animator.
  EXPECT_TRUE(root_->Get<Animator>()->GetBool("Complete"));
}

TEST_F(WidgetsTest, APreviewThatShrinksGrowsAgainFromNothing) {
  Build(
      "{extends: UI/ProgressBar, CvProgressBar: {PreviewProgressionBar: Preview}, /Preview: {Image: {Fill: "
      "Horizontal}}}");
  root_->Get<CvProgressBar>()->SetPreviewProgressBarFill(8, 10, true);
  root_->Get<CvProgressBar>()->AddPreviewProgress(-4, false);
  // When the preview shrinks it drops to zero at once, and then grows to (8 - 4) / 10 = 0.4.
  EXPECT_EQ(On<Image>("Preview")->FillAmount, 0);
  RunSeconds(0.2);
  EXPECT_EQ(On<Image>("Preview")->FillAmount, 0.4F);
}

TEST_F(WidgetsTest, ATimerCountsLargerUnitsIntoItsFirst) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ComponentCount: 1", "26h"},
      {"ComponentCount: 2", "1d 2h"},
      {R"(Auto: false, Elements: [{Type: Hours}, {Type: Minutes, Format: ":{0:02}"}, {Type: Seconds, Format: ":{0:02}"}])",
       "26:05:03"},
  };
  for (const auto& [fields, shown] : cases) {
    Build("{extends: UI/Timer, CvTimer: {" + fields + "}}");
    // A span of 26 hours, 5 minutes and 3 seconds. Where hours are the first unit shown, the day
    // is folded into them and they read 26; with days in front the same span reads 1d 2h.
    root_->Get<CvTimer>()->Initialize([] { return TimeSpan::FromSeconds((26 * 60 + 5) * 60 + 3); });
    RunFrames();
    EXPECT_EQ(On<Text>("Label")->Value, shown);
  }
}

// A countdown is asked for as it shows and once at each of its seconds; only milliseconds, or one that has run out and
// may start again, are asked for in every frame.
TEST_F(WidgetsTest, ATimerAsksForItsTimeOnlyAsItShowsAndAtEachSecondThatItPasses) {
  WallClock::Simulate(DateTime(2030, 5, 5, 12, 0, 0));
  RunFrames();
  struct Case {
    std::string fields;
    double left;
    std::string first, next;
    // Simulated time runs at 60 frames a second, so 60 means asked in every frame and 1 means
    // asked only at the change of second.
    int asks_in_a_second;
  };
  const Case cases[] = {
      {R"(Auto: false, Elements: [{Type: Minutes}, {Type: Seconds, Format: ":{0:02}"}])", 90.5, "1:30", "1:29", 1},
      {"ComponentCount: 2", 3600.25, "1h 0m", "59m 59s", 1},
      {R"(Auto: false, Elements: [{Type: Seconds}, {Type: Milliseconds, Format: ".{0:03}"}])", 2.5, "2.500", "1.5", 60},
      {"ComponentCount: 2", -3, "0s", "0s", 60},
  };
  for (const Case& timer : cases) {
    SCOPED_TRACE(timer.fields);
    Build("{extends: UI/Timer, CvTimer: {" + timer.fields + "}}");
    const DateTime end = WallClock::UtcNow() + TimeSpan::FromSeconds(timer.left);
    int asks = 0;
    // The counter is captured by reference and the end by value, so the timer has to be gone
    // before the counter is.
    root_->Get<CvTimer>()->Initialize([&asks, end] {
      ++asks;
      return end - WallClock::UtcNow();
    });
    EXPECT_EQ(asks, 1) << "at once";
    EXPECT_EQ(On<Text>("Label")->Value, timer.first);
    asks = 0;
    RunSeconds(1);
    EXPECT_EQ(asks, timer.asks_in_a_second);
    // Compares only the beginning, since the later digits of the milliseconds depend on how the
    // frames add up.
    EXPECT_THAT(On<Text>("Label")->Value, testing::StartsWith(timer.next));

    // Away, it is not asked; back, it shows the time of then on its first frame.
    root_->SetActive(false);
    asks = 0;
    RunSeconds(3);
    EXPECT_EQ(asks, 0);
    root_->SetActive(true);
    // No frame has run since the node was activated, so the asking happens in the activation
    // itself.
    EXPECT_EQ(asks, 1);
    // Four seconds have passed by now: 90.5 - 4 = 86.5 s reads 1:26, and 3600.25 - 4 = 3596.25 s
    // reads 59m 56s. The two short countdowns are left out.
    if (timer.left > 10) EXPECT_EQ(On<Text>("Label")->Value, timer.left > 100 ? "59m 56s" : "1:26");
    // Ends the timer before its counter goes out of scope and before the next case builds its
    // screen.
    root_->Destroy();
    RunFrames();
  }
}

// The frame on which the countdown passes a second shows it, whichever the frame's length; and a countdown that jumps
// shows its new time at once when told, or at the latest when its old second is up.
TEST_F(WidgetsTest, ATimerShowsEachSecondOnItsFrameAndAJumpWithinThatSecond) {
  WallClock::Simulate(DateTime(2030, 5, 5, 12, 0, 0));
  Build("{extends: UI/Timer, CvTimer: {Auto: false, Elements: [{Type: Seconds}]}}");
  DateTime end = WallClock::UtcNow() + TimeSpan::FromSeconds(5.3);
  const Ref<CvTimer> timer = root_->Get<CvTimer>();
  // Captures the end by reference, so assigning a new end later makes the countdown jump without
  // the timer being told.
  timer->Initialize([&end] { return end - WallClock::UtcNow(); });
  const auto shown = [this] { return On<Text>("Label")->Value; };
  for (int frame = 0; frame < 400; ++frame) {
    RunFrames();
    const TimeSpan left = end - WallClock::UtcNow();
    ASSERT_EQ(shown(), std::to_string(static_cast<int64_t>(std::floor(left.TotalSeconds())))) << "frame " << frame;
  }

  end = WallClock::UtcNow() + TimeSpan::FromSeconds(30.5);
  // Without this call the new end would not show before the old second is up, as the next jump
  // demonstrates.
  timer->Refresh();
  EXPECT_EQ(shown(), "30");
  end = WallClock::UtcNow() + TimeSpan::FromSeconds(300.2);
  RunSeconds(0.4);
  // 30.5 - 0.4 = 30.1 s would be left of the old countdown, so it still reads 30. Another 0.2 s
  // takes it below 30, the timer asks again and gets 300.2 - 0.6 = 299.6 s.
  EXPECT_EQ(shown(), "30") << "its old second has not passed";
  RunSeconds(0.2);
  EXPECT_EQ(shown(), "299");
}

TEST_F(WidgetsTest, SafeAreaWidgetsAvoidOnlyTheEdgesThatTheyAreToldTo) {
  Screen::SetSafeInsets(96, 48);
  Build(R"(
Canvas:
/Both: {SafeAreaContainer: }
/Top: {SafeAreaContainer: {safeAreaType: Top}}
/Zone: {CvSafeZone: {SafeZone: [0, 70, 0, 0]}}
)");
  // The screen is 1920 high: an inset of 96 leaves the top at 1824, and the zone's own margin of
  // 70 leaves it at 1850 whatever the insets are.
  const std::vector<std::tuple<std::string, float, float>> cases = {
      {"Both", 48, 1824}, {"Top", 0, 1824}, {"Zone", 0, 1850}};
  for (const auto& [name, bottom, top] : cases) {
    EXPECT_NEAR(ScreenRectOf(*root_->Find(name)).Y, bottom, 0.01) << name;
    EXPECT_NEAR(ScreenRectOf(*root_->Find(name)).Max().y, top, 0.01) << name;
  }
}

TEST_F(WidgetsTest, LayoutWidgetsKeepInactivePlacesAndFollowTheirColumn) {
  Build(R"(
size: [600, 100]
CvVerticalLayoutGroup: {IncludeInactive: true, Padding: [20, 0, 30, 0]}
ContentFitter: {Vertical: Preferred}
/Off: {size: 40, active: false}
/Line: {size: 60, ForceUpdateChildWidth: }
)");
  // 40 + 60: the inactive child keeps its place in the column.
  EXPECT_EQ(root_->Box().Size().y, 100);
  // The width of 600 less the paddings of 20 and 30 is given to the child, whose height stays as
  // set.
  EXPECT_EQ(root_->Find("Line")->Box().Size(), Vec2(550, 60));
}

// Their words run longest in French, Russian and Arabic, where one line would shrink them to some half their size.
TEST_F(WidgetsTest, ALongPhraseOnANarrowTagOrCardTakesTwoLinesAndStaysReadableInEveryLanguage) {
  struct Case {
    std::string piece, label, key;
    float least;
  };
  const Case cases[] = {{"{extends: Offers/FirstTry, /Body: {active: true}}", "Body/Tag/Label", "FIRST_TRY", 24},
                        {"{extends: Events/Packing/OfferCard}", "Name", "BUNDLE2", 26},
                        {"{extends: Events/Packing/OfferCard}", "Name", "BUNDLE3", 26},
                        {"{extends: ToDo/Card}", "Face/Description", "EASY_LEVELS", 24},
                        {"{extends: ToDo/Card}", "Face/Description", "ANY_ITEMS", 24}};
  for (const Case& each : cases) {
    // Doubled braces are literal ones in the format string; the single pair takes the piece.
    Build(fmt::format("{{Canvas: , /Piece: {}}}", each.piece));
    const Ref<Text> label = root_->Find("Piece/" + each.label)->Get<Text>();
    for (const std::string language : {"en", "de", "es", "fr", "it", "pt_BR", "ru", "ja", "ar", "hi"}) {
      Tessiv::ChangeSelectedLanguageId(language);
      label->SetText(Tessiv::GetLocal(each.key));
      // Both the new text and the fitted size need frames to settle before they are read.
      RunFrames(10);
      EXPECT_FALSE(label->Overflows()) << each.key << " in " << language;
      EXPECT_GE(label->FittedSize(), each.least) << each.key << " in " << language << ": " << label->Value;
    }
    // The language stays selected beyond a single screen, so it is put back before the next piece
    // is built.
    Tessiv::ChangeSelectedLanguageId("en");
  }
}

TEST_F(WidgetsTest, TextsOfOneNameInARowShareTheSizeOfTheOneThatShrinksMostAndLetGoOfAnInactiveOne) {
  Build(R"(
Canvas:
SharedTextSize: {Names: [Label]}
/Buy: {size: [200, 60], /Label: {Text: {Value: Buy 1, Size: 40, Wrap: false}}}
/Sell: {size: [200, 60], /Label: {Text: {Value: Verkaufen 1, Size: 40, Wrap: false}}}
/Hidden: {size: [200, 60], active: false, /Label: {Text: {Value: Verkaufen sehr viele 1, Size: 40, Wrap: false}}}
/Price: {size: [40, 60], Text: {Value: 1000, Size: 40, Wrap: false}}
)");
  RunFrames(2);
  const auto buy = On<Text>("Buy/Label");
  const auto sell = On<Text>("Sell/Label");
  // Price is the smallest text on the screen but is not in the list of names, so it must not pull
  // the others down.
  EXPECT_LT(On<Text>("Price")->FittedSize(), sell->FittedSize()) << "a text of another name keeps its own size";
  // The size the text would take by itself, before sharing. The shared size is the smallest of
  // these among the active texts with a listed name.
  const float alone = sell->OwnFittedSize();
  ASSERT_LT(alone, 40) << "the fixture needs a word that has to shrink";
  EXPECT_FLOAT_EQ(buy->OwnFittedSize(), 40);
  EXPECT_FLOAT_EQ(buy->FittedSize(), alone);
  EXPECT_FLOAT_EQ(sell->FittedSize(), alone);

  sell->SetText("Sell 1");
  RunFrames(2);
  EXPECT_FLOAT_EQ(buy->FittedSize(), 40) << "they grow back together";
  root_->Find("Hidden")->SetActive(true);
  RunFrames(2);
  // The text just activated is the longest, so it now sets a still smaller size for the others.
  EXPECT_LT(buy->FittedSize(), alone);
  root_->Get<SharedTextSize>()->SetEnabled(false);
  RunFrames(1);
  // Switching the sharing off gives each text its own size back within one frame.
  EXPECT_FLOAT_EQ(buy->FittedSize(), 40);
}

TEST_F(WidgetsTest, AFanOutTextWritesEveryTextBelowItAndReadsNothingWithoutOne) {
  Build("{CvMultipleText: , /A: {Text: }, /B: {active: false, Text: }, /Empty: {CvMultipleText: }}");
  root_->Get<CvMultipleText>()->SetText("12");
  // B is inactive and still receives the text, so it is right as soon as it is shown.
  EXPECT_EQ(On<Text>("B")->Value, "12");
  EXPECT_EQ(root_->Get<CvMultipleText>()->GetText(), "12");
  EXPECT_EQ(On<CvMultipleText>("Empty")->GetText(), "");
}

TEST_F(WidgetsTest, ScalersFollowTheShapeOfTheScreen) {
  Screen::FitWindow(1080, 2400);
  Build("{Camera: {Orthographic: true, OrthographicSize: 10}, /Board: {WorldCanvasScaler: {Camera: \"*\"}}}");
  // The orthographic size is half the height of the view, so 20 units span the 2400 pixels.
  EXPECT_NEAR(root_->Find("Board")->LocalScale().x, 20.0 / 2400, 1e-6);
  // 1920 / 2400 = 0.8.
  EXPECT_FLOAT_EQ(MultiResolution::AspectScale().y, 0.8F);
  Screen::FitWindow(1536, 2048);
  // The board is not built again and no frame is run, so it has to follow the change of window by
  // itself. On this wider shape its height counts as 1920, not as the window's 2048.
  EXPECT_NEAR(root_->Find("Board")->LocalScale().x, 20.0 / 1920, 1e-6);
  EXPECT_FLOAT_EQ(MultiResolution::ScaleFactor(), 1.25F);
}

}  // namespace
}  // namespace Pellmar::Testing
