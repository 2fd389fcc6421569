#pragma once

#include "ui/buttons/corvane_button.h"

namespace Pellmar::UI {

/// Shows from the moment that the board takes taps until shortly after the win.
class PauseButton : public CorvaneButton {
  PELLMAR_CLASS(PauseButton, CorvaneButton)

 public:
  void OnButtonClick() override;

 private:
  void OnCreate() override;
  void HideUntilPlay();
  void HideAfterWin();

  RoutineHandle hiding_;
};

/// Lets the canvas on its node take touches only between a level's load and the return to the menu.
class GameOverlayCanvas : public Component {
  PELLMAR_CLASS(GameOverlayCanvas, Component)

 public:
  void SetGraphicsRaycaster(bool enabled);

 private:
  void OnEnable() override;
};

}  // namespace Pellmar::UI
