/*
 * Builds small node trees from YAML, runs frames and compares what the components wrote into
 * materials, transforms, labels and animator states. RunFrames and RunSeconds drive the time, so
 * delays and decay can be checked at chosen moments.
 */
#include "core/animation_helpers.h"
#include "core/components/active_constraint.h"
#include "core/components/motion_components.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/text.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

using namespace CorvaneFramework::Core::ObjectContrains;
using SceneComponentsTest = EngineTest;

TEST_F(SceneComponentsTest, ALiquidSloshesWhenMovedHoldsWhilePausedAndSettles) {
  const Ref<Node> bottle = InstantiateYaml("MeshRenderer: {Model: Models/Tom/Duck}\nLiquid: {fillAmount: 0.2}");
  const Material& material = bottle->Get<MeshRenderer>()->Material;
  for (int i = 0; i < 15; ++i) {
    bottle->SetPosition({i, 0, 0});
    RunFrames();
  }
  const float wobble = material.GetFloat("_WobbleX");
  EXPECT_GT(std::abs(wobble), 0.05F);
  Clock::SetTimeScale(0);
  RunSeconds(1);
  EXPECT_EQ(material.GetFloat("_WobbleX"), wobble);
  Clock::SetTimeScale(1);
  RunSeconds(8);
  EXPECT_NEAR(material.GetFloat("_WobbleX"), 0, 0.001F);
  EXPECT_NEAR(material.GetVector("_FillAmount").y, bottle->Get<MeshRenderer>()->LocalBounds().Center().y - 0.2F,
              0.001F);
}

TEST_F(SceneComponentsTest, AConstraintFollowsItsSourceUntilItIsDestroyed) {
  const Ref<Node> root = InstantiateYaml(R"(
/Follower: {CvActiveConstraint: {Source: Leader}}
/Leader: {CvConstraintSource: {}}
/Other: {CvConstraintSource: {}}
)");
  const Ref<Node> follower = root->Find("Follower");
  EXPECT_TRUE(follower->IsActive());
  root->Find("Leader")->SetActive(false);
  EXPECT_FALSE(follower->IsActive());
  follower->Get<CvActiveConstraint>()->SetSource(root->Find("Other")->Get<CvConstraintSource>());
  root->Find("Leader")->SetActive(true);
  // The old leader's change no longer reaches the follower after SetSource, and the switch itself
  // did not copy the active state of Other.
  EXPECT_FALSE(follower->IsActive());
  follower->DestroyNow();
  // The follower is inactive when it is destroyed and must still unsubscribe, or the source would
  // keep a handler for a dead object.
  EXPECT_FALSE(root->Find("Other")->Get<CvConstraintSource>()->OnActiveChanged.HasSubscribers());
}

TEST_F(SceneComponentsTest, NodesAlignWithTheControlledGravityAndSpreadOnAGrid) {
  const Ref<Node> root = InstantiateYaml(R"(
GravityController: {gravityDirection: [1, 0, 0]}
/Post: {GravityAligner: {}}
/Grid: {DistributeObjectsFromParent: {}, /A: {}, /B: {}, /C: {}, /D: {}, /E: {}}
)");
  RunSeconds(2);
  EXPECT_NEAR(root->Find("Post")->Up().x, -1, 0.01F);
  // E is the fifth child, index 4: with three to a row that is column 1, row 1, and a spacing of 3
  // gives (3, 0, 3).
  EXPECT_EQ(root->FindDeep("E")->Position(), Vec3(3, 0, 3));
  // So short a vector counts as no direction: gravity becomes zero and the post keeps its last
  // orientation.
  root->Get<GravityController>()->SetGravityDirection(Vec3(0, 5e-6F, 0));
  RunSeconds(0.1);
  EXPECT_EQ(Physics::Gravity(), Vec3(0));
  EXPECT_NEAR(root->Find("Post")->Up().x, -1, 0.01F);
}

TEST_F(SceneComponentsTest, TheFrameRateShowsInTheColourOfItsBand) {
  const Ref<Text> label = InstantiateYaml("FPSDisplay:")->GetInChildren<Text>();
  for (int i = 0; i < 100; ++i) RunFrame(0.05);
  EXPECT_EQ(label->Value, "50.0 ms (20 fps)");
  EXPECT_EQ(label->Color.ToHex(), "#FFEB04");
}

TEST_F(SceneComponentsTest, AnAnimatorStartsLateAndItsDelayedTriggerEndsWithItsState) {
  const Ref<Animator> animator = InstantiateYaml(R"(
AnimatorDelayedStart: {Delay: 1}
Animator:
  Params: {Next: trigger}
  States:
    Waiting: {DelayedTrigger: {Delay: 1, TriggerName: Next}}
    Done: {when: Next}
    Aside: {}
)")
                                     ->Get<Animator>();
  // One second of start delay and one of trigger delay put the change at 2 seconds, between the
  // checks at 1.9 and 2.2.
  RunSeconds(1.9);
  EXPECT_EQ(animator->CurrentState(), "Waiting");
  RunSeconds(0.3);
  EXPECT_EQ(animator->CurrentState(), "Done");
  animator->Play("Waiting");
  RunSeconds(0.5);
  animator->Play("Aside");
  // Waiting was left halfway through its one-second delay; a trigger that outlived the state would
  // fire during this wait and could lead to Done.
  RunSeconds(2);
  EXPECT_EQ(animator->CurrentState(), "Aside");
}

}  // namespace
}  // namespace Pellmar::Testing
