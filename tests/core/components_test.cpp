/*
 * Drives small components through simulated frames and input, and checks the nodes they sit on.
 * Each test builds its nodes from a short YAML text, plays time, keys or pointer moves, and then
 * reads active flags, positions or counters. Nothing happens between the calls that run frames, so
 * each input is followed by some.
 */
#include "core/namespaces.h"
#include "core/session_tracker.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

using SmallComponents = EngineTest;

TEST_F(SmallComponents, NodesSwitchThemselvesOff) {
  const Ref<Node> root = InstantiateYaml(R"(
/Timed: {DeactivateAfterSeconds: {seconds: 0.5}}
/Here: {ActivateOnPlatform: {activePlatforms: [Android]}}
/Nowhere: {ActivateOnPlatform: {}})");
  // The second round shows that the timer starts anew with each activation. The two waits add up
  // to 0.55 seconds, just past the limit of 0.5.
  for (int activation = 0; activation < 2; ++activation) {
    root->Find("Timed")->SetActive(true);
    RunSeconds(0.45);
    EXPECT_TRUE(root->Find("Timed")->IsActive());
    RunSeconds(0.1);
    EXPECT_FALSE(root->Find("Timed")->IsActive());
  }
  EXPECT_TRUE(root->Find("Here")->IsActive());
  EXPECT_FALSE(root->Find("Nowhere")->IsActive());
}

TEST_F(SmallComponents, TheBackKeyClicksOnlyAnInteractableButton) {
  const Ref<Node> root = InstantiateYaml(R"(
/On: {Button: {OnClick: SetActive(false)}, BackButtonTrigger: {btn: .}}
/Off: {Button: {OnClick: SetActive(false), Interactable: false}, BackButtonTrigger: {btn: .}})");
  Input::PressKey(Key::Back);
  RunFrames();
  EXPECT_FALSE(root->Find("On")->IsActive());
  EXPECT_TRUE(root->Find("Off")->IsActive());
}

TEST_F(SmallComponents, OnlyAPressOnTheObjectDragsIt) {
  const Ref<Node> root = InstantiateYaml(R"(
/Camera: {pos: [0, 10, 0], rot: [90, 0, 0], Camera: {Orthographic: true}}
/Crate: {BoxCollider: {Size: 2}, MoveController: {}})");
  const auto drag = [](Vec3 from, Vec3 to) {
    Input::Press(0, Camera::Main()->WorldToScreen(from));
    RunFrames(2);
    Input::Move(0, Camera::Main()->WorldToScreen(to));
    RunFrames(2);
    Input::Release(0, Input::PointerPosition());
    RunFrames(2);
  };
  // A box of size 2 reaches 1 unit from its centre, so this press at 3 misses. The next one grabs
  // the crate 0.5 off its centre and keeps that offset: released at 1.5, the crate stands at 1.
  drag({0, 0, 3}, {0, 0, 0});
  drag({0.5F, 0, 0}, {1.5F, 0, 2});
  EXPECT_LT(glm::distance(root->Find("Crate")->Position(), Vec3(1, 0.1F, 2)), 0.01F);
}

TEST_F(SmallComponents, OnlyTheFirstLaunchIsTheFirstBoot) {
  int first_boots = 0;
  for (int launch = 1; launch <= 2; ++launch) {
    SessionTracker::OnFirstBoot.Subscribe(SessionTracker::Instance(), [&] { ++first_boots; });
    RunFrames();
    EXPECT_EQ(SessionTracker::SessionNumber(), launch);
    // Quitting ends the session, so the next round counts as launch 2.
    App::Quit();
  }
  EXPECT_EQ(first_boots, 1);
}

}  // namespace
}  // namespace Pellmar::Testing
