/*
 * Plays the feedback effects and the screen-scaling handler from their prefabs or a few lines of
 * YAML, and reads the resulting texts, scales and speeds after a set time.
 */
#include "effects/feedback_effects.h"

#include "effects/multi_resolution_effect_handler.h"
#include "engine/particles/particle_system.h"
#include "support/engine_test.h"
#include "ui/widgets/canvas_utilities.h"

namespace Pellmar::Testing {
namespace {

using FeedbackEffectsTest = EngineTest;

TEST_F(FeedbackEffectsTest, AnAmountIsMultipliedByItsAnimationAndAPlainOneIsNot) {
  const Ref<Node> root = InstantiateYaml("{extends: VFX/AmmountFeedback, active: false}");
  const Ref<AmmountFeedbackEffect> effect = root->Get<AmmountFeedbackEffect>();
  const auto shown = [&](const char* name) { return root->FindDeep(name)->Get<Text>()->Value; };
  effect->Init(30, 3);
  effect->StartEffect();
  RunSeconds(0.5);
  // The two texts are joined: "+10" and "3x". The amount starts at 30 / 3 = 10 and the animation
  // brings it to 30.
  EXPECT_EQ(shown("Amount") + shown("Multiplier"), "+103x");
  RunSeconds(2);
  EXPECT_EQ(shown("Amount"), "+30");

  effect->Init(2.5F, 1);
  effect->StartEffect();
  RunSeconds(0.5);
  // With a multiplier of one the amount is shown at once, fraction included, and the multiplier is
  // scaled away.
  EXPECT_EQ(shown("Amount"), "+2.5");
  EXPECT_EQ(root->FindDeep("Multiplier")->LocalScale().x, 0);
}

TEST_F(FeedbackEffectsTest, ATextFloatsAgainOnRestart) {
  const auto effect = Template<TextFeedbackEffect>("VFX/TextFeedback").Instantiate();
  effect->Init("Not yet");
  RunSeconds(1.55);
  effect->Restart();
  RunFrames(3);
  // A restart that kept the old position would be far beyond a tenth of the animation.
  EXPECT_LT(effect->Get<Animator>()->NormalizedTime(), 0.1F);
}

TEST_F(FeedbackEffectsTest, SpeedsAreScaledForTheScreenOnce) {
  const Ref<Node> root =
      InstantiateYaml("MultiResolutionEffectHandler: {Offset: 2}\n/A: {active: false, ParticleSystem: {Speed: 100}}");
  // Switching the node off and on would scale the speed again if the handler had stayed.
  // Search::All is needed below because the particle node is inactive.
  root->SetActive(false);
  root->SetActive(true);
  RunFrames();
  EXPECT_FLOAT_EQ(root->GetInChildren<ParticleSystem>(Search::All)->Speed.Max, 50 * MultiResolution::ScaleFactor());
  EXPECT_FALSE(root->Get<MultiResolutionEffectHandler>());
}

}  // namespace
}  // namespace Pellmar::Testing
