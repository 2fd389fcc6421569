/*
 * Drives buttons, toggles, swipe areas and back key handlers with simulated fingers and keys, then
 * compares the labels noted by event subscriptions with an expected string. Reading that string
 * also empties it, so each comparison covers only what happened since the one before. The button
 * tests share one screen built by the fixture, while the others build their own.
 */
#include "engine/canvas/event_system.h"
#include "ui/buttons/corvane_toggle.h"
#include "ui/input/corvane_event_trigger.h"
#include "ui/input/cv_input_module.h"
#include "ui/input/system_back.h"
#include "ui/ui_test.h"

namespace Pellmar::Testing {
namespace {

class ButtonsTest : public UiTest {
 protected:
  ButtonsTest() {
    // A lies exactly over Behind, and its Icon takes input in the middle, so a press at the centre
    // lands on the icon and has to reach A through its child. B's centre is 300 to the right,
    // clear of both.
    Build(R"(
Canvas:
CvInputModule:
/Behind: {size: 200, Button: , CorvaneButton: }
/A: {size: 200, Button: , CorvaneButton: , /Icon: {size: 50, Image: {TakesInput: true}}}
/B: {size: 200, pos: [300, 0], Button: , CorvaneButton: }
)");
    for (const char* name : {"Behind", "A", "B"}) Watch(On<CorvaneButton>(name)->OnClicked, name);
    Watch(On<CorvaneButton>("A")->OnLongClicked, "long");
  }
};

TEST_F(ButtonsTest, APressClicksOnlyWhileItStaysWithinTenPixels) {
  // The two limits differ: a release must be less than 10 from the press, but a move of exactly 10
  // does not yet cancel. So 10 and back to 0 clicks, while 11 cancels for good even though the
  // finger returns.
  const std::vector<std::pair<std::vector<float>, std::string>> cases = {
      {{9}, "A"}, {{10}, ""}, {{10, 0}, "A"}, {{11, 0}, ""}};
  for (const auto& [offsets, clicks] : cases) {
    std::vector<Vec2> path = {Middle};
    for (const float offset : offsets) path.push_back(Middle + Vec2(offset, 0));
    Gesture(path);
    EXPECT_EQ(Heard(), clicks) << offsets.front();
  }
}

TEST_F(ButtonsTest, ALongPressTakesThePlaceOfTheClick) {
  // With the default threshold a hold of two seconds is still a plain click.
  Gesture({Middle}, 2);
  EXPECT_EQ(Heard(), "A");
  On<CorvaneButton>("A")->LongClickTreshold = 0.8F;
  Gesture({Middle}, 2);
  EXPECT_EQ(Heard(), "long");
}

TEST_F(ButtonsTest, PassthroughReachesTheButtonBehindEvenFromADisabledOne) {
  On<CorvaneButton>("A")->Passthrough = On<CorvaneButton>("Behind")->Passthrough = true;
  Tap(Middle);
  EXPECT_EQ(Heard(), "A Behind");
  // A disabled button gives no click of its own but must still let the press through.
  On<CorvaneButton>("A")->SetButtonEnabled(false, true);
  Tap(Middle);
  EXPECT_EQ(Heard(), "Behind");
}

TEST_F(ButtonsTest, TheWhitelistJudgesNewPressesOnly) {
  CvInputModule::Instance()->RestrictInput({root_->Find("A")});
  EXPECT_EQ(EventSystem::ReachableControls().size(), 1);
  Tap(PointOf("B"));
  // Starts on the allowed button but is lifted over B, so neither of them clicks.
  Gesture({Middle, PointOf("B")});
  EXPECT_EQ(Heard(), "");
  Tap(PointOf("Icon"));
  // Pressed on B, which is refused, then slid onto A and lifted there: this gives the second A,
  // the tap on the icon the first.
  Gesture({PointOf("B"), Middle});
  EXPECT_EQ(Heard(), "A A");

  const Ref<Node> system =
      InstantiateYaml("{Canvas: {IgnoresRestriction: true}, /Ok: {size: 99, pos: [0, 500], Button: }}");
  Watch(system->GetInChildren<Button>()->Clicked, "system");
  // The restriction is still in force here, and only the canvas that ignores it can answer.
  Tap(Middle + Vec2(0, 500));
  CvInputModule::Instance()->ResetRestriction();
  Tap(PointOf("B"));
  EXPECT_EQ(Heard(), "system B");
}

TEST_F(UiTest, AToggleGroupStartsWithOneOnAndNeverHasTwo) {
  Build(R"(
Canvas:
CorvaneToggleGroup:
/A: {extends: UI/Toggle, CorvaneToggleButton: {_ToggleGroup: "*"}}
/B: {extends: UI/Toggle, pos: [300, 0], CorvaneToggleButton: {_ToggleGroup: "*"}}
)");
  const Ref<CorvaneToggleGroup> group = root_->Get<CorvaneToggleGroup>();
  // Neither toggle is marked as on in the YAML, so the group itself has to choose the first.
  EXPECT_EQ(group->GetFirstActiveToggle(), On<CorvaneToggleButton>("A"));
  Tap(PointOf("B"));
  EXPECT_THAT(group->ActiveToggles(), ::testing::ElementsAre(On<CorvaneToggleButton>("B")));
  EXPECT_TRUE(root_->Find("B/On")->IsActive());
  EXPECT_FALSE(root_->Find("A/On")->IsActive());
  // Tapping the toggle that is on turns it off, and the group accepts having none.
  Tap(PointOf("B"));
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_THROW(group->NotifyToggleOn(nullptr), std::invalid_argument);
}

TEST_F(UiTest, ATriggerTellsTapsFromSwipes) {
  Build(
      "{Canvas: , /Area: {CorvaneEventTrigger: {SwipeHorizontal: true, SwipeVertical: true, ReuseSwipeTimeThreshold: "
      "1}}}");
  const auto trigger = On<CorvaneEventTrigger>("Area");
  Watch(trigger->OnClicked, "tap");
  trigger->OnSwiped.Subscribe(root_, [this](SwipeDirection direction) { heard_.push_back(EnumName(direction)); });
  Gesture({Middle});
  // Held for a second without moving, this is neither a tap nor a swipe.
  Gesture({Middle}, 1);
  Gesture({Middle, Middle + Vec2(324, 0)});
  // Comes within the one second set as the reuse threshold, so no Left is heard.
  Gesture({Middle, Middle - Vec2(324, 0)});
  RunSeconds(1);
  // Screen y grows upwards, so subtracting from it swipes down.
  Gesture({Middle, Middle - Vec2(0, 400)});
  EXPECT_EQ(Heard(), "tap Right Down");
}

TEST_F(UiTest, TheBackKeyGoesToTheHighestPriorityAndThenTheLatest) {
  Build(
      "{/A: {SystemBackHandler: {Priority: 5}}, /B: {SystemBackHandler: {Priority: 5}}, /C: {SystemBackHandler: "
      "{Priority: 1}}}");
  for (const char* name : {"A", "B", "C"}) Watch(On<SystemBackHandler>(name)->OnSystemBack, name);
  PressBack();
  // Enabling A again makes it the latest of the two handlers with priority 5, so the next press
  // goes to A instead of B.
  root_->Find("A")->SetActive(false);
  root_->Find("A")->SetActive(true);
  PressBack();
  root_->Find("A")->DestroyNow();
  root_->Find("B")->SetActive(false);
  PressBack();
  EXPECT_EQ(Heard(), "B A C");
}

}  // namespace
}  // namespace Pellmar::Testing
