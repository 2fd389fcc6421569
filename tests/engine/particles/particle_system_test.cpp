/*
 * Checks particle systems in a small scene, with a camera, a target on a canvas and a source in
 * the world. Build appends the given fields to the source's YAML, and the tests then step frames
 * and count what the system reports.
 */
#include "engine/particles/particle_system.h"

#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  void Build(const std::string& fields) {
    root_ = InstantiateYaml(R"(
/Eye: {Camera: {}}
/Hud:
  Canvas:
  /Counter: {size: 100, ParticleTarget: {Group: Coins}}
/Source:
  pos: [2, -3, 10]
  ParticleSystem: )" + fields);
    system_ = root_->GetInChildren<ParticleSystem>();
  }

  Ref<Node> root_;
  Ref<ParticleSystem> system_;
};

TEST_F(ParticleSystemTest, ParticlesFromTheWorldAllReachAMovingCanvasTargetOnce) {
  Build("{Count: 1, Repeats: 7, Interval: 0.05, Speed: 3000, Gravity: 900, Lifetime: 0.1, Trigger: Counter}");
  const Ref<ParticleTarget> counter = root_->GetInChildren<ParticleTarget>();
  int arrived = 0;
  int stops = 0;
  system_->OnTriggerEnter.Subscribe({}, [&](int count) {
    arrived += count;
    const auto at_counter = [&](const ParticleLook& look) {
      return glm::distance(look.Center, counter->ScreenPoint()) < 1;
    };
    EXPECT_EQ(std::ranges::count_if(system_->Looks(), at_counter), count);
    system_->KillReported();
  });
  system_->OnStopped.Subscribe({}, [&] { ++stops; });
  for (int i = 0; i < 30; ++i) {
    counter->Box().SetAnchoredPosition({0, static_cast<float>(i) * 25});
    // Every fifth frame lasts 0.25 s, longer than the 0.1 s lifetime, so particles must not be
    // lost or counted twice when whole lives fall in one step.
    RunFrame(i % 5 == 0 ? 0.25 : FrameSeconds);
  }
  EXPECT_EQ(arrived, 7);
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, SeekersHitTheirGroupOrFadeWithoutIt) {
  Build("{Count: 5, Speed: 200, Seek: Coins}");
  int hits = 0;
  system_->OnCollision.Subscribe({}, [&](int count) { hits += count; });
  RunSeconds(1.2);
  EXPECT_EQ(hits, 5);

  system_->Play();
  RunSeconds(0.1);
  // The target goes while the second burst is in flight: it adds no hits, yet the system must
  // still end.
  root_->FindDeep("Counter")->Destroy();
  RunSeconds(1.2);
  EXPECT_EQ(hits, 5);
  EXPECT_FALSE(system_->IsPlaying());
}

TEST_F(ParticleSystemTest, ARateEmitsForItsDurationAndLeavesTheRulesDrawsAlone) {
  Build("{Rate: 20, Duration: 0.5, Delay: 0.2, Lifetime: [5, 6], Speed: [10, 90]}");
  // A copy of the shared stream: it matches at the end only if the particles drew nothing from it.
  // 20 a second for 0.5 s gives the 10 below.
  RandomStream untouched = Random::Shared();
  RunSeconds(1);
  EXPECT_NEAR(system_->ParticleCount(), 10, 1);
  EXPECT_EQ(Random::Shared().Next(), untouched.Next());
  system_->SetActive(false);
  EXPECT_EQ(system_->ParticleCount(), 0);
}

}  // namespace
}  // namespace Pellmar::Testing
