// `monkey`: random input, to find what no journey thought of.
#include "drive/screen.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::Drive {
namespace {

constexpr int DragFrames = 6;

class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver_(driver) {}

  void Act() {
    AwaitInput();
    const int roll = random_.Range(0, 100);
    if (roll < 70) {
      Tap(Target());
    } else if (roll < 78) {
      DoubleTap(Target());
    } else if (roll < 86) {
      Drag(Target());
    } else if (roll < 92) {
      Input::PressKey(Key::Back);
    } else {
      driver_.RunSeconds(random_.Range(0.2F, 3.0F));
    }
    driver_.RunFrames(random_.Range(1, 16));
  }

 private:
  void AwaitInput() {
    const double deadline = Clock::RealTime() + StuckSeconds;
    for (; VisibleControls().empty() && !GameState().Get("playing", false); driver_.RunSeconds(0.2)) {
      if (Clock::RealTime() > deadline) RefuseStuck("nothing takes input");
    }
  }

  Vec2 AnyPoint() { return {random_.Range(0.0F, Screen::Width), random_.Range(0.0F, Screen::Height())}; }

  /// Mostly a control; on a board mostly the heap, or the level would seldom be played.
  Vec2 Target() {
    const std::vector<VisibleControl> controls = VisibleControls();
    const float control_share = GameState().Get("playing", false) ? 0.1F : 0.8F;
    if (controls.empty() || random_.Value() > control_share) return AnyPoint();
    return controls[random_.Range(0, static_cast<int>(controls.size()))].Point;
  }

  /// The quit popup is only ever left by its close button or the back key.
  static bool MightQuit() { return static_cast<bool>(PopUpsManager::IsOpen(PopUpType::Quit)); }

  void Tap(Vec2 point) {
    if (MightQuit()) return Input::PressKey(Key::Back);
    driver_.Tap(point);
  }

  void DoubleTap(Vec2 point) {
    Tap(point);
    Tap(point);
  }

  void Drag(Vec2 from) {
    if (MightQuit()) return;
    const Vec2 to = AnyPoint();
    Input::Press(0, from);
    for (int frame = 1; frame <= DragFrames; ++frame) {
      driver_.RunFrames();
      Input::Move(0, Lerp(from, to, static_cast<float>(frame) / DragFrames));
    }
    Input::Release(0, to);
  }

  Driver& driver_;
  RandomStream random_{Entropy::NextSeed()};
};

const Command MonkeyCommand("monkey", [](Driver& driver, Arguments& arguments, Data& /*answer*/) {
  Monkey monkey(driver);
  for (int count = arguments.Integer(); count > 0; --count) monkey.Act();
});

}  // namespace
}  // namespace Pellmar::Drive
