#include "engine/physics/physics.h"
#include "gameplay/powerups/effects/shuffle_controller.h"
#include "support/main_scene_test.h"

namespace Pellmar::Gameplay {
namespace {

/// A real level's heap, while it tumbles and once it rests, played at a number of frames a second.
class HeapPicking : public Testing::MainSceneTest, public ::testing::WithParamInterface<int> {
 protected:
  struct Presses {
    int Made = 0;
    /// On an item that moved at least a few pixels in the frame.
    int OnTheMove = 0;
    int Wrong = 0;

    Presses& operator+=(const Presses& more) {
      Made += more.Made;
      OnTheMove += more.OnTheMove;
      Wrong += more.Wrong;
      return *this;
    }
  };

  /// In logical pixels.
  static constexpr float Moved = 2;

  static void RunFrame() { Engine::RunFrame(1.0 / GetParam()); }

  /// Puts a finger down on the middle of each item in turn, as the last frame showed it, for `seconds`; a press is
  /// wrong when it takes another item than the one shown under the finger.
  static Presses PressMiddles(double seconds) {
    Presses presses;
    const double end = Clock::Time() + seconds;
    for (std::size_t next = 0; Clock::Time() < end; ++next) {
      const Ref<Item> aim = Items().at(next % Items().size());
      const Vec2 point = PointOf(aim);
      const Ref<ISelect> shown = Board().SelectableAt(point);
      if (!shown) {
        RunFrame();
        continue;
      }
      Input::Press(0, point);
      RunFrame();
      ++presses.Made;
      if (glm::distance(PointOf(aim), point) >= Moved) ++presses.OnTheMove;
      if (Board().HoveredSelectable() != shown) ++presses.Wrong;
      Input::CancelTouches();
      RunFrame();
    }
    return presses;
  }
};

TEST_P(HeapPicking, TheItemPressedIsTheOneShownUnderTheFingerWhateverTheHeapDoes) {
  Play(20);
  Presses moving = PressMiddles(1.5);
  for (int toss = 0; toss < 3; ++toss) {
    PowerUpShuffleController::Instance()->UsePowerUp();
    RunFrame();
    moving += PressMiddles(1.5);
  }
  // Items that have come to rest sleep while the others still tumble, and the tossed ones are steered to show their
  // faces, which calms them.
  EXPECT_GT(moving.OnTheMove, moving.Made / 4) << "The heap hardly moved";
  EXPECT_EQ(moving.Wrong, 0) << "of " << moving.Made << " presses while the heap moved";

  RunSeconds(6);
  ASSERT_EQ(Physics::AwakeCount(), 0);
  const Presses settled = PressMiddles(4);
  EXPECT_EQ(settled.OnTheMove, 0);
  EXPECT_EQ(settled.Wrong, 0) << "of " << settled.Made << " presses on the settled heap";
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, HeapPicking, ::testing::Values(60, 30, 20));

}  // namespace
}  // namespace Pellmar::Gameplay
