/*
 * Starts tweens on real nodes and components, steps simulated time and compares the resulting
 * state with values worked out by hand. Tests that care about completion pass one shared counting
 * callback to their tweens, so the count tells how many ended normally. A tween reads its start
 * when it is created but moves its target only while frames run, so the order of creating it,
 * changing the node and running time is part of what is tested.
 */
#include "tween/glidra.h"

#include <functional>

#include "engine/text/text.h"
#include "support/engine_test.h"
#include "tween/audio_animator_player.h"
#include "tween/toggle_button.h"

namespace Pellmar::Testing {
namespace {

using namespace CorvaneFramework::Core::Glidra::Extensions;
using CorvaneFramework::Core::Glidra::EaseType;

class GlidraTest : public EngineTest {
 protected:
  Ref<Node> node_ = Node::Create("Mover");
  int completed_ = 0;
  // Captures the fixture itself, so a tween that holds this callback must not complete after the
  // fixture is gone.
  Action count_ = [this] { ++completed_; };
};

TEST_F(GlidraTest, ReadsItsStartAtOnceAndOvershootsOnlyPoses) {
  const Ref<Image> image = node_->Add<Image>();
  TransformExtension::GlidMove(node_, {10, 0, 0}, {1, EaseType::BackEaseOut, 0.5F, count_});
  ImageExtension::GlidColorAlpha(image, 0.5F, {1, EaseType::BackEaseOut, 0.5F});
  // Set after the tween was made: y stays 7 during the 0.5 s delay, then returns to 0 because the
  // tween started from (0, 0, 0).
  node_->SetLocalPosition({0, 7, 0});
  RunSeconds(0.4);
  EXPECT_EQ(node_->LocalPosition().y, 7);
  RunSeconds(0.7);
  // 1.1 s less the delay is progress 0.6, where the curve gives about 1.099, so x is near 10.99.
  // The alpha runs on the same curve but has to stop at its target.
  EXPECT_GT(node_->LocalPosition().x, 10.5F);
  EXPECT_EQ(node_->LocalPosition().y, 0);
  EXPECT_EQ(image->Color.A, 0.5F);
  RunSeconds(1);
  EXPECT_EQ(node_->LocalPosition().x, 10);
  EXPECT_EQ(completed_, 1);
}

TEST_F(GlidraTest, EachCurveFollowsItsFormula) {
  using CorvaneFramework::Core::Glidra::GlidraUtils;
  const auto in_out = [](float t) {
    const float u = 2 * t;
    return u < 1 ? u * u / 2 : -((u - 1) * (u - 3) - 1) / 2;
  };
  const auto back_in_out = [](float t) {
    const float u = 2 * t;
    const float v = u - 2;
    // The halves meet at t = 0.5: u is 1, v is -1, and the second half gives (-1 + 2) / 2 = 0.5.
    return u < 1 ? u * u * (3.5949094F * u - 2.5949094F) / 2 : (v * v * (3.5949094F * v + 2.5949094F) + 2) / 2;
  };
  const auto back_out = [](float t) {
    const float v = t - 1;
    return v * v * (2.70158F * v + 1.70158F) + 1;
  };
  // The last entry is a value made by a cast, which has to fall back to the linear curve.
  const std::vector<std::pair<EaseType, std::function<float(float)>>> curves = {
      {EaseType::Linear, [](float t) { return t; }},
      {EaseType::EaseInOut, in_out},
      {EaseType::EaseIn, [](float t) { return t * t; }},
      {EaseType::EaseOut, [](float t) { return -t * (t - 2); }},
      {EaseType::BackEaseInOut, back_in_out},
      {EaseType::BackEaseIn, [](float t) { return t * t * (2.70158F * t - 1.70158F); }},
      {EaseType::BackEaseOut, back_out},
      {static_cast<EaseType>(9), [](float t) { return t; }},
  };
  for (const auto& [ease, formula] : curves) {
    for (const float t : {0.0F, 0.1F, 0.25F, 0.5F, 0.7F, 0.95F}) {
      EXPECT_NEAR(GlidraUtils::GetValue(t, ease), formula(t), 1e-6F) << static_cast<int>(ease) << " at " << t;
    }
  }
}

TEST_F(GlidraTest, TheOlderOfTwoTweensShowsAndOneStartedOnCompletionWaitsAFrame) {
  TransformExtension::GlidMove(node_, {10, 0, 0}, {1});
  TransformExtension::GlidMove(node_, {-10, 0, 0}, {1});
  RunSeconds(0.5);
  // Both tweens write x in the same frames, towards 10 and towards -10, so a positive x means that
  // the first one's write is what remains.
  EXPECT_GT(node_->LocalPosition().x, 0);

  const Ref<Node> other = Node::Create("Other");
  // The inner tween has no duration either, yet x must read 1 for a frame before it reads 5: a
  // tween added during an update is not run in that update.
  TransformExtension::GlidMove(
      other, {1, 0, 0}, {0, EaseType::Linear, 0, [other] { TransformExtension::GlidMove(other, {5, 0, 0}, {0}); }});
  RunFrames(1);
  EXPECT_EQ(other->LocalPosition().x, 1);
  RunFrames(1);
  EXPECT_EQ(other->LocalPosition().x, 5);
}

TEST_F(GlidraTest, ACounterRoundsHalvesToEven) {
  const Ref<Text> text = node_->Add<Text>();
  const auto tween = TextExtension::GlidChangeNumber(text, 0, 4, {1});
  // 1.5 and 2.5 both round to 2. Progress 1.2 would give 4.8 and show 5, so progress has to be
  // limited to 1 first.
  for (const auto& [progress, shown] : {std::pair(0.375F, "2"), {0.625F, "2"}, {1.2F, "4"}}) {
    tween->UpdateTween(progress);
    EXPECT_EQ(text->Value, shown);
  }
}

TEST_F(GlidraTest, ANegativeDurationEndsWhileRemovedAndOrphanedTweensAreDropped) {
  const Ref<Node> doomed = Node::Create("Doomed");
  TransformExtension::GlidScale(node_, Vec3(3), {-1, EaseType::Linear, 0, count_});
  TransformExtension::GlidMove(node_, Vec3(5), {0.1F, EaseType::Linear, 0, count_})->AbortTween();
  TransformExtension::GlidMove(doomed, Vec3(5), {0.1F, EaseType::Linear, 0, count_});
  doomed->Destroy();
  RunSeconds(1);
  EXPECT_EQ(node_->LocalScale(), Vec3(3));
  EXPECT_EQ(node_->LocalPosition(), Vec3(0));
  EXPECT_EQ(completed_, 1);
}

TEST_F(GlidraTest, TheUtilityCopyWaitsForInit) {
  Nubkit::Glidra::TransformExtension::GlidScale(node_, Vec3(3), {0.1F});
  RunSeconds(1);
  EXPECT_EQ(node_->LocalScale(), Vec3(1));
  Nubkit::Glidra::Glidra::Init();
  // Two frames are shorter than the tween's 0.1 s, so the second spent waiting for Init has to
  // count towards it.
  RunFrames(2);
  EXPECT_EQ(node_->LocalScale(), Vec3(3));
}

TEST_F(GlidraTest, TheSwitchTurnsBackMidwayAndTakesItsTweensWithIt) {
  const Ref<Node> root = InstantiateYaml(R"(
Button:
ToggleButton: {button: ., onImage: Lit, offImage: Dark, knobRt: Knob}
/Lit: {Image: {}}
/Dark: {Image: {}}
/Knob: {size: 40}
)");
  const UiBox& knob = root->Find("Knob")->Box();
  root->Get<ToggleButton>()->Init(false);
  root->Get<Button>()->Click();
  RunSeconds(0.15);
  root->Get<Button>()->Click();
  RunSeconds(0.2);
  EXPECT_LT(knob.AnchoredPosition().x, -25);
  RunSeconds(0.2);
  EXPECT_EQ(root->Find("Lit")->Get<Image>()->Color.A, 0);

  root->Get<Button>()->Click();
  // No frame has run since the click, so a tween that outlived the component would now carry the
  // knob away from -50.
  root->Get<ToggleButton>()->DestroyComponentNow();
  RunSeconds(1);
  EXPECT_EQ(knob.AnchoredPosition().x, -50);
}

TEST_F(GlidraTest, PlayingSoundsByIndexPlaysThatOneAndReturns) {
  const Ref<AudioAnimatorPlayer> player = node_->Add<AudioAnimatorPlayer>();
  player->AudioSources = {node_->Add<AudioSource>(), node_->Add<AudioSource>()};
  for (const Ref<AudioSource>& source : player->AudioSources) source->Clip = Asset<AudioClip>::InFolder("").front();
  // Index 7 is past the two sources and has to be ignored without an error.
  player->PlaySounds(7);
  player->PlaySounds(1);
  EXPECT_FALSE(player->AudioSources[0]->IsPlaying());
  EXPECT_TRUE(player->AudioSources[1]->IsPlaying());
}

}  // namespace
}  // namespace Pellmar::Testing
