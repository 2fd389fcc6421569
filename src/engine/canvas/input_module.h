#pragma once

#include <vector>

#include "engine/canvas/pointer.h"

namespace Pellmar::Engine {

struct Touch;

/// Turns touches, the wheel and keys into the actions of `PointerHandler`. The one enabled last does the work; with
/// none in the scene a built-in one does. A subclass that overrides `OnEnable` or `OnDisable` calls these.
class InputModule : public Component {
  PELLMAR_CLASS(InputModule, Component)

 public:
  /// In logical pixels.
  static constexpr float DragThreshold = 10;
  static constexpr double MultiClickSeconds = 0.3;

  static InputModule& Current();

  /// Whether a new press may land on `hit`, which is empty beside the UI. A refused press ends what all other fingers
  /// were doing, and is asked about again in every frame until its finger lifts.
  bool Admits(const Ref<Node>& hit) const;
  /// Once in a frame.
  void Process();

 protected:
  virtual bool Accepts(const Ref<Node>& /*hit*/) const { return true; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Finger : PointerEvent {
    /// The nodes that the finger is over, from the hit upward.
    std::vector<Ref<Node>> Hovered;
  };

  void ProcessTouch(const Touch& touch);
  void Press(Finger& finger);
  static void Release(Finger& finger);
  static void Drag(Finger& finger);
  static void Hover(Finger& finger, const Ref<Node>& hit);
  void ForgetFingers();
  void ProcessWheel() const;
  void ProcessKeys() const;

  std::vector<Finger> fingers_;
  Ref<Node> last_pressed_;
  double last_press_time_ = 0;
  int click_count_ = 0;
};

}  // namespace Pellmar::Engine
