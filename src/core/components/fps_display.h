#pragma once

#include "core/namespaces.h"

namespace Pellmar::Engine {
class Text;
}

namespace CorvaneGames {

/// Sets the frame rate's limit, and shows the frame time in the upper right corner.
class FPSDisplay : public Component {
  PELLMAR_CLASS(FPSDisplay, Component)

 public:
  /// On a desktop it always shows.
  bool showOnAndroid = false;
  bool showOnIPhonePlayer = false;
  int MaxFPS = 90;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  bool ShowsOnThisPlatform() const;

  float deltaTime = 0;
  Ref<Text> label_;

  PELLMAR_FIELDS(showOnAndroid, showOnIPhonePlayer, MaxFPS)
};

}  // namespace CorvaneGames
