/*
 * Follows components, scenes, events, routines and touches through simulated frames and checks the
 * order in which things happen. A witness component writes its callbacks to one shared list, and
 * tests take that list at chosen points, which also empties it, so each check sees only what came
 * since the last one. Frame counts in the expectations follow from 60 frames a second.
 */
#include "engine/core/read_ahead.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::vector<std::string> steps;

std::vector<std::string> TakeSteps() {
  return std::exchange(steps, {});
}

class Witness : public Component {
  PELLMAR_CLASS(Witness, Component)

 public:
  // Updates and physics steps are counted rather than noted, so the list of steps does not grow
  // with every frame.
  int Updates = 0;
  int PhysicsSteps = 0;
  Action EachFrame;

 private:
  void Note(std::string_view step) const { steps.push_back(fmt::format("{} {}", GetNode().Name(), step)); }
  void OnCreate() override { Note("created"); }
  void OnEnable() override { Note("enabled"); }
  void OnStart() override { Note("started"); }
  void OnPhysicsStep() override { ++PhysicsSteps; }
  void OnUpdate() override {
    ++Updates;
    if (EachFrame) EachFrame();
  }
  void OnResize() override { Note("resized"); }
  void OnBackground() override { Note("background"); }
  void OnForeground() override { Note("foreground"); }
  void OnQuit() override { Note("quit"); }
  void OnDisable() override { Note("disabled"); }
  void OnDestroy() override { Note("destroyed"); }
};
PELLMAR_REGISTER(Witness)

class LifeCycleTest : public EngineTest {
 protected:
  // The list outlives each test, so whatever was noted before this one has to go.
  LifeCycleTest() { steps.clear(); }
};

TEST_F(LifeCycleTest, ComponentsHearEachStepOnceAndInOrder) {
  const Ref<Node> root = InstantiateYaml(
      "{name: A, size: 100, Witness: , /B: {anchor: stretch, Witness: }, /C: {active: false, /D: {Witness: }}}");
  // Both are created before either is enabled. D hears nothing, since its parent is inactive.
  EXPECT_THAT(TakeSteps(), ElementsAre("A created", "B created", "A enabled", "B enabled"));
  RunSeconds(1.01);
  EXPECT_THAT(TakeSteps(), ElementsAre("A started", "B started"));
  const Ref<Witness> witness = root->Get<Witness>();
  // At 60 frames a second, 1.01 seconds need 60.6 frames, so 61 are run. They last 1.017 seconds,
  // which holds 50 whole physics steps of 0.02.
  EXPECT_EQ(witness->Updates, 61);
  EXPECT_EQ(witness->PhysicsSteps, 50);
  // The plain search leaves out D, which is under an inactive node; the wider one finds it.
  EXPECT_EQ(Scenes::FindAll<Component>().size(), 2);
  EXPECT_EQ(Scenes::FindAll<Witness>(Search::All).size(), 3);

  witness->SetEnabled(false);
  // Enabling again does not start the component a second time.
  witness->SetEnabled(true);
  RunFrames();
  EXPECT_THAT(TakeSteps(), ElementsAre("A disabled", "A enabled"));
  EXPECT_EQ(witness->Updates, 62);

  App::SetInBackground(true);
  App::SetInBackground(true);
  App::SetInBackground(false);
  root->Box().SetSize({300, 200});
  // Repeating a size or a background state that already holds is not announced. B stretches with A
  // and hears of the new size before it.
  root->Box().SetSize({300, 200});
  EXPECT_THAT(TakeSteps(),
              ElementsAre("A background", "B background", "A foreground", "B foreground", "B resized", "A resized"));

  root->Destroy();
  // The node lives on until the frame has run. After that the reference is empty and using it
  // throws.
  EXPECT_TRUE(witness);
  RunFrames();
  EXPECT_THAT(TakeSteps(), ElementsAre("A disabled", "B disabled", "A destroyed", "B destroyed"));
  EXPECT_FALSE(witness);
  EXPECT_THROW(root->Name(), std::logic_error);
}

TEST_F(LifeCycleTest, AThrowIsAFaultAndTheFrameGoesOn) {
  const Ref<Witness> first = Node::Create("First")->Add<Witness>();
  const Ref<Witness> second = Node::Create("Second")->Add<Witness>();
  // The first line destroys the component in the middle of its own update, so the next one goes
  // through an empty Ref and throws. The second witness must still be updated in both frames.
  first->EachFrame = [first] {
    first->GetNode().DestroyNow();
    first->SetEnabled(false);
  };
  Log::SetEnabled(false);
  RunFrames(2);
  EXPECT_EQ(second->Updates, 2);
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_THAT(LastFault(), HasSubstr("empty Ref"));
}

TEST_F(LifeCycleTest, AHeldSceneWaitsAndKeptNodesOutliveTheOldOne) {
  WriteAsset("Scenes/Next.yaml", "/New: {Witness: }");
  const Ref<Node> old = InstantiateYaml("{name: Old, Witness: }");
  Scenes::KeepAcrossLoads(*InstantiateYaml("{name: Kept, Witness: }"));
  const auto load = Scenes::LoadInBackground("Next");
  // A held load stops at 0.9, and the old scene stays until it is released.
  load->Held = true;
  RunSeconds(1);
  EXPECT_EQ(load->Progress, 0.9F);
  EXPECT_TRUE(old);

  // Drops the steps noted while the nodes were set up.
  TakeSteps();
  load->Held = false;
  RunFrames();
  EXPECT_TRUE(load->IsDone);
  EXPECT_EQ(Scenes::CurrentName(), "Next");
  // The old scene is taken down completely before the new one is created. Kept is missing from the
  // list because nothing happens to it.
  EXPECT_THAT(TakeSteps(), ElementsAre("Old disabled", "Old destroyed", "New created", "New enabled"));

  App::OnShutdown().Once({}, [] { steps.emplace_back("shutdown"); });
  App::Quit();
  // Quitting goes in rounds: all hear of it, then all are disabled, then all destroyed, and only
  // then do the shutdown listeners run.
  EXPECT_THAT(TakeSteps(), ElementsAre("Kept quit", "New quit", "Kept disabled", "New disabled", "Kept destroyed",
                                       "New destroyed", "shutdown"));
}

TEST_F(LifeCycleTest, TemplatesReadAheadLeaveALoadOneFrame) {
  WriteAsset("Scenes/Next.yaml", "/New: {Witness: }");
  WriteAsset("Scenes/Other.yaml", "/Other: {Witness: }");
  Scenes::ReadAhead();
  // Gives the reading ahead time to finish, so that a single frame then brings the load to 0.9.
  RunSeconds(1);
  const auto load = Scenes::LoadInBackground("Next");
  load->Held = true;
  RunFrames();
  EXPECT_EQ(load->Progress, 0.9F);
}

TEST_F(LifeCycleTest, ANewParentKeepsTheWorldPose) {
  const Ref<Node> parent = InstantiateYaml("{pos: [1, 2, 3], rot: [90, 30, 0], scale: 0.5}");
  const Ref<Node> child = InstantiateYaml("{pos: [4, 5, 6], rot: [10, 20, 300], scale: 2}");
  child->SetParent(parent);
  EXPECT_NEAR(glm::distance(child->Position(), {4, 5, 6}), 0, 1e-4);
  EXPECT_NEAR(glm::distance(child->Euler(), {10, 20, 300}), 0, 1e-2);
  // Under a parent scaled by 0.5, a world scale of 2 needs a local one of 4.
  EXPECT_EQ(child->LocalScale(), Vec3(4));
  EXPECT_NEAR(parent->Forward().y, -1, 1e-5);
  // A node cannot go under its own descendant, as that would close a loop.
  EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(LifeCycleTest, EventsSurviveChangesDuringDispatch) {
  Event<int> event;
  const Ref<Witness> owner = Node::Create("Owner")->Add<Witness>();
  std::vector<int> heard;
  Subscription dropped = 0;
  // The first handler runs once, and the raise inside it finishes first: the owner adds 2 and the
  // new listener 102. Back in the outer raise, the dropped listener is skipped, the owner adds 1,
  // and the new one is not called because it joined after that raise began. With the owner
  // disabled, 3 reaches only the new listener, as 103.
  event.Once({}, [&] {
    event.Unsubscribe(dropped);
    event.Subscribe({}, [&](int value) { heard.push_back(value + 100); });
    event.Raise(2);
  });
  dropped = event.Subscribe({}, [&] { heard.push_back(-1); });
  owner->Listen(event, [&](int value) { heard.push_back(value); });
  event.Raise(1);
  owner->SetEnabled(false);
  event.Raise(3);
  EXPECT_THAT(heard, ElementsAre(2, 102, 1, 103));
}

Routine Inner(bool fail) {
  co_await Seconds(0.1F);
  steps.push_back(fmt::format("inner {}", Clock::FrameCount()));
  if (fail) throw std::runtime_error("inner failed");
}

Routine Outer(bool fail) {
  steps.emplace_back("first");
  // A condition that already holds still waits for the next frame, so a start at frame 0 goes on
  // in frame 1.
  co_await Until([] { return true; });
  steps.push_back(fmt::format("until {}", Clock::FrameCount()));
  co_await EndOfFrame();
  co_await Inner(fail);
  steps.push_back(fmt::format("last {}", Clock::FrameCount()));
}

TEST_F(LifeCycleTest, RoutinesWaitNestAndStop) {
  const Ref<Witness> host = Node::Create("Host")->Add<Witness>();
  // A disabled component still runs its routines; only deactivating its node, further down, stops
  // them.
  host->SetEnabled(false);
  TakeSteps();
  const RoutineHandle run = host->StartRoutine(Outer(false));
  EXPECT_THAT(TakeSteps(), ElementsAre("first"));
  RunSeconds(1);
  // The wait of 0.1 seconds takes six frames, from 1 to 7, and the outer routine goes on in the
  // frame in which the inner one ends.
  EXPECT_THAT(TakeSteps(), ElementsAre("until 1", "inner 7", "last 7"));
  EXPECT_FALSE(run.IsRunning());
  // Stopping a routine that has already ended is allowed.
  run.Stop();

  host->StartRoutine(Outer(true));
  RunSeconds(1);
  // The inner throw also ends the outer routine, so there is no last step and just one fault.
  EXPECT_THAT(TakeSteps(), ElementsAre("first", "until 61", "inner 67"));
  EXPECT_EQ(TakeFaults(), 1);

  host->StartRoutine(Inner(false));
  // Deactivating stops the routine for good; activating again does not resume it.
  host->SetActive(false);
  host->SetActive(true);
  // With time standing still, the free routine never gets through its wait and is the one still
  // counted.
  Clock::SetTimeScale(0);
  Routines::Start(Inner(false));
  RunSeconds(1);
  EXPECT_THAT(TakeSteps(), IsEmpty());
  EXPECT_EQ(Routines::Count(), 1);
}

TEST_F(LifeCycleTest, TapsWithinOneFrameAreAllSeen) {
  for (const float x : {1.0F, 2.0F}) {
    Input::Press(0, {x, 0});
    Input::Release(0, {x, 0});
  }
  std::vector<TouchPhase> phases;
  for (int frame = 0; frame < 6; ++frame) {
    RunFrames();
    for (const Touch& touch : Input::Touches()) phases.push_back(touch.Phase);
  }
  // Both taps happen before any frame runs, yet each press and each release must show up as a
  // phase of its own, in order.
  EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended));
}

}  // namespace
}  // namespace Pellmar::Testing
