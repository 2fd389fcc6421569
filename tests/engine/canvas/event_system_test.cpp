/*
 * Feeds touches to canvases built from YAML and checks which nodes are hit, clicked, dragged or
 * scrolled. Build records the name of every button that reports a click, while Drag and the taps
 * run frames between input steps so that each step is handled. HitsAt skips clicking and asks the
 * raycast directly. The layouts are chosen so that sizes and offsets from the screen's middle
 * decide each result.
 */
#include "engine/canvas/event_system.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/scroll_view.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

using ::testing::ElementsAre;

// A root child with no offset is centred on this point.
constexpr Vec2 Middle(540, 960);

class EventSystemTest : public EngineTest {
 protected:
  void Build(const std::string& yaml) {
    root_ = InstantiateYaml(yaml);
    for (const Ref<Button>& button : root_->GetAllInChildren<Button>()) {
      button->Clicked.Subscribe(root_, [this, button] { clicks_.push_back(button->GetNode().Name()); });
    }
    RunFrames();
  }

  static std::vector<std::string> HitsAt(Vec2 point) {
    std::vector<std::string> names;
    for (const Ref<Node>& node : EventSystem::Raycast(point)) names.push_back(node->Name());
    return names;
  }

  static void Drag(Vec2 from, Vec2 step, int steps) {
    Input::Press(0, from);
    RunFrames();
    for (int i = 0; i < steps; ++i) {
      // The point moves on before it is sent, so the release lands on the last position reached.
      Input::Move(0, from += step);
      RunFrames();
    }
    Input::Release(0, from);
    RunFrames();
  }

  Ref<Node> root_;
  std::vector<std::string> clicks_;
};

TEST_F(EventSystemTest, HitsRunFrontToBackAcrossCanvasesAndSkipWhatIsShutOff) {
  // Beside and Padded both span 60 to 160 right of the middle; only the padding of 70 brings
  // Padded over it. Cut would cover the middle, but its mask lies 150 to 250 above.
  Build(R"(
/Eye: {pos: [3, 20, 0], rot: [90, 0, 0], Camera: }
/System: {Canvas: , /Banner: {Button: }}
/Game:
  Canvas: {Space: Camera, Camera: Eye}
  /Lifted: {Canvas: {OverrideSorting: true, SortingOrder: 1}, Button: }
  /Back: {Image: {TakesInput: true}, /Decoration: {Image: }}
  /Front: {size: 100, Button: }
  /Beside: {size: 100, pos: [110, 0], Button: }
  /Padded: {size: 100, pos: [110, 0], Button: {HitPadding: 70}}
  /Group: {CanvasGroup: {TakesInput: false}, /Passed: {Button: }}
  /Page: {Canvas: {Enabled: false}, /Hidden: {Button: }}
  /Window: {size: 100, pos: [0, 200], Mask: , /Cut: {size: 1000, Button: }}
)");
  EXPECT_THAT(HitsAt(Middle), ElementsAre("Banner", "Lifted", "Padded", "Front", "Back"));
  root_->Find("Game")->Get<Canvas>()->TakesInput = false;
  // Shutting off the game canvas also silences Lifted, whose own canvas is nested in it.
  EXPECT_THAT(HitsAt(Middle), ElementsAre("Banner"));
}

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnOneInteractableButton) {
  Build(R"(
Canvas:
/A: {size: 200, Button: , /Icon: {size: 50, Image: {TakesInput: true}}}
/Locked: {CanvasGroup: {Interactable: false}, /B: {size: 200, pos: [300, 0], Button: }}
)");
  // The finger leaves A, which reaches 100 from the middle, and is released 300 away, so no click
  // follows.
  Drag(Middle, {100, 0}, 3);
  Tap(Middle + Vec2(300, 0));
  Input::Press(0, Middle);
  RunFrames(5);
  EXPECT_LT(root_->Find("A")->Get<Button>()->DrawnScale(), 1);
  Input::CancelTouches();
  RunFrames(2);
  EXPECT_THAT(clicks_, ElementsAre());

  // The icon on top takes the touch, yet the click belongs to the button above it in the tree.
  Tap(Middle);
  EXPECT_THAT(clicks_, ElementsAre("A"));
}

TEST_F(EventSystemTest, TwoFingersWorkTwoControls) {
  Build(R"(
Canvas:
/A: {size: 200, Toggle: }
/Volume: {size: [400, 100], pos: [0, 300], Slider: {Max: 8, WholeNumbers: true}}
)");
  Input::Press(1, Middle);
  // The knob goes from -150 to 100 on a track from -200 to 200. That is three quarters, and 0.75 *
  // 8 = 6.
  Drag(Middle + Vec2(-150, 300), {50, 0}, 5);
  Input::Release(1, Middle);
  RunFrames();
  EXPECT_EQ(root_->GetInChildren<Slider>()->GetValue(), 6);
  EXPECT_TRUE(root_->GetInChildren<Toggle>()->IsOn());
}

TEST_F(EventSystemTest, DraggingAListScrollsItWithoutClickingAndAFlingStopsAtItsEnd) {
  Build(R"(
Canvas:
/List:
  size: 600
  Mask:
  ScrollView: {Content: Rows}
  /Rows: {anchor: top-stretch, pivot: top, size: [0, 1500], /Row: {Button: }}
)");
  const Ref<ScrollView> view = root_->GetInChildren<ScrollView>();
  Drag(Middle, {0, 40}, 5);
  EXPECT_THAT(clicks_, ElementsAre());
  // The finger moved 200; anything beyond that is the glide after release. It has to end at 1500 -
  // 600 = 900, where the last row meets the frame.
  EXPECT_GT(view->Offset(), 200);
  EXPECT_LT(view->Offset(), 300);
  RunSeconds(3);
  EXPECT_NEAR(view->Offset(), 900, 0.1);
}

TEST_F(EventSystemTest, ReachableControlsAreTheOnesThatATapWorks) {
  Build(R"(
Canvas:
/Buried: {size: 100, Button: }
/Peeking: {size: [500, 100], pos: [150, 150], Button: }
/Off: {size: 100, pos: [0, 600], Button: {Interactable: false}}
/Outside: {size: 100, pos: [900, 0], Button: }
/Cover: {size: 500, Image: {TakesInput: true}, /Close: {size: 100, pos: [0, -150], Button: }}
)");
  // The middle of Peeking lies under Cover, which reaches 250 from the centre, so its point must
  // be found on the part that sticks out. Buried is wholly covered, and Outside is off the screen.
  for (const auto& control : EventSystem::ReachableControls()) Tap(control.Point);
  EXPECT_EQ(EventSystem::ReachableControls().size(), 2);
  EXPECT_THAT(clicks_, ElementsAre("Peeking", "Close"));
}

}  // namespace
}  // namespace Pellmar::Testing
