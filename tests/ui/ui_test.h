#pragma once

#include "core/namespaces.h"
#include "engine/canvas/canvas.h"
#include "localization/tessiv.h"
#include "support/save_test.h"

namespace Pellmar::Testing {

/// Builds screens from YAML and works them as a finger does.
class UiTest : public SaveTest {
 protected:
  static constexpr Vec2 Middle{540, 960};

  UiTest() { Tessiv::Init(); }

  void Build(const std::string& yaml) {
    root_ = InstantiateYaml(yaml);
    RunFrames();
  }

  template <class T>
  Ref<T> On(std::string_view name) const {
    return root_->FindDeep(name)->Get<T>();
  }
  Vec2 PointOf(std::string_view name) const { return ScreenRectOf(*root_->FindDeep(name)).Center(); }

  /// Presses at the first point, visits the others a frame apart, and releases at the last.
  static void Gesture(const std::vector<Vec2>& points, double hold_seconds = 0) {
    Input::Press(0, points.front());
    RunFrames();
    RunSeconds(hold_seconds);
    for (std::size_t i = 1; i < points.size(); ++i) {
      Input::Move(0, points[i]);
      RunFrames();
    }
    Input::Release(0, points.back());
    RunFrames();
  }

  static void PressBack() {
    Input::PressKey(Key::Back);
    RunFrames();
  }

  /// Notes `label` whenever the event is raised.
  template <class... Args>
  void Watch(Event<Args...>& event, std::string label) {
    event.Subscribe(root_, [this, label] { heard_.push_back(label); });
  }
  /// What was noted since the last call, joined by spaces.
  std::string Heard() { return fmt::format("{}", fmt::join(std::exchange(heard_, {}), " ")); }

  Ref<Node> root_;
  std::vector<std::string> heard_;
};

}  // namespace Pellmar::Testing
