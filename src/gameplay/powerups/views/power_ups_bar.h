#pragma once

#include <vector>

#include "core/scene_singleton.h"
#include "engine/canvas/layout.h"
#include "ui/buttons/corvane_button.h"

namespace Pellmar {

/// Takes the taps for the `PowerUp` on its node: it uses one, or offers more when there is none.
class PowerUpButton : public CorvaneButton {
  PELLMAR_CLASS(PowerUpButton, CorvaneButton)

 public:
  void OnButtonClick() override;
};

/// The row of power-ups under the tray.
class PowerUpsBar : public Component {
  PELLMAR_CLASS(PowerUpsBar, Component)

 public:
  /// Dims the bar along with the board, for the first tutorial.
  void Overlay(bool is_overlay) const;

 private:
  void OnCreate() override;

  Ref<Row> buttonsGroup;
  /// On tablets; a phone's row shares out its width.
  float itemWidth = 200;
  std::vector<Ref<CanvasGroup>> Overlays;

  PELLMAR_FIELDS(buttonsGroup, itemWidth, Overlays)
};

/// Holds the bar of the loaded theme.
class PowerUpsBarController : public SceneSingleton<PowerUpsBarController> {
  PELLMAR_CLASS(PowerUpsBarController, SceneSingleton<PowerUpsBarController>)

 public:
  Ref<PowerUpsBar> View;

  void LoadTheme(const Template<PowerUpsBar>& source);
  void Overlay(bool is_overlay) const { View->Overlay(is_overlay); }
};

}  // namespace Pellmar
