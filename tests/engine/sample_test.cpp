/*
 * Plays one scene from a seed through fixed taps and checks that drawing has no influence on where
 * things end up. Play restarts the app, taps three buttons with Wait between them, and returns the
 * positions as one flat list that runs can compare exactly.
 */
#include "engine/canvas/canvas.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/picture.h"
#include "engine/text/text.h"
#include "support/engine_test.h"

namespace Pellmar::Engine {
namespace {

class SampleScene : public Testing::EngineTest {
 protected:
  static constexpr int Items = 150;
  static constexpr int FramesBetweenPictures = 10;

  /// Stirs the falling heap, opens the popup, and stops while its coins are in flight. Answers where everything is.
  static std::vector<float> Play(int seed, bool drawn) {
    App::Quit();
    // Seeded before the scene loads, so that random choices made while loading repeat too.
    Entropy::Replace(seed);
    Scenes::LoadNow("Sample");
    for (const char* button : {"Stir", "Open", "Claim"}) {
      Wait(4, drawn);
      Tap(ScreenRectOf(*Scenes::Current().FindDeep(button)).Center());
    }
    Wait(2, drawn);

    std::vector<float> state;
    for (const Ref<MeshCollider>& item : Scenes::FindAll<MeshCollider>()) {
      // A point off the item's centre moves when the item turns, so the list records rotation as
      // well as position.
      const Vec3 corner = item->GetNode().LocalToWorld(Vec3(1));
      state.insert(state.end(), {corner.x, corner.y, corner.z});
    }
    for (const ParticleLook& coin : Scenes::Find<ParticleSystem>()->Looks()) {
      state.insert(state.end(), {coin.Center.x, coin.Center.y});
    }
    return state;
  }

  static void Wait(int pictures, bool drawn) {
    for (int i = 0; i < pictures; ++i) {
      RunFrames(FramesBetweenPictures);
      // The frames run either way; only the drawing is left out.
      if (!drawn) continue;
      EXPECT_LE(Picture().Stats.DrawCalls, 100);
    }
  }
};

TEST_F(SampleScene, SameSeedAndTapsEndInTheSameStateDrawnOrNot) {
  const std::vector<float> unseen = Play(7, false);
  // 150 items of three numbers and 12 coins of two make 474.
  EXPECT_EQ(unseen.size(), Items * 3 + 12 * 2);
  EXPECT_EQ(Play(7, true), unseen);
  // Without a difference here, the equality above would prove nothing.
  EXPECT_NE(Play(8, false), unseen);

  RunSeconds(1);
  EXPECT_EQ(Scenes::Find<ParticleSystem>()->ParticleCount(), 0);
  EXPECT_EQ(Scenes::Current().FindDeep("Counter/Label")->Get<Text>()->Value, "12");
}

}  // namespace
}  // namespace Pellmar::Engine
