#pragma once

#include "core/scene_singleton.h"

namespace Pellmar::SystemUI {

/// A screen of an outside service, such as an ad or a permission dialog. Its template extends "System/Screen", which
/// stops every tap; while it is the topmost, it alone hears the back key.
class SystemScreen : public Component {
  PELLMAR_CLASS(SystemScreen, Component)

 public:
  /// Takes no more input, fades away and is destroyed.
  void Close();
  bool IsOpen() const { return open_; }
  virtual void OnBack() { Close(); }

 private:
  bool open_ = true;

  PELLMAR_OPERATIONS(Close)
};

/// The canvas above everything else. The tutorial's restriction of input does not reach it.
class SystemCanvas : public SceneSingleton<SystemCanvas> {
  PELLMAR_CLASS(SystemCanvas, SceneSingleton<SystemCanvas>)

 public:
  /// Fades in above what is there. A template with no `SystemScreen`, such as a banner, takes only its own taps.
  template <class T>
  static Ref<T> Show(const Template<T>& screen) {
    const Ref<Node> node = Template<>(screen).Instantiate(Instance()->GetNode());
    FadeIn(*node);
    return node->Get<T>();
  }
  /// Topmost last.
  static std::vector<Ref<SystemScreen>> OpenScreens();

 private:
  void OnCreate() override;
  static void FadeIn(Node& node);
};

}  // namespace Pellmar::SystemUI
