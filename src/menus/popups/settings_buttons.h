#pragma once

#include "save/settings_controller.h"
#include "ui/buttons/corvane_toggle.h"

namespace Pellmar {

/// Opens the settings, unless it is faded.
class SettingsButton : public CorvaneButton {
  PELLMAR_CLASS(SettingsButton, CorvaneButton)

 public:
  void OnButtonClick() override;
};

/// A switch whose state is one of the player's settings.
class SettingToggleButton : public CorvaneToggleButton {
  PELLMAR_CLASS(SettingToggleButton, CorvaneToggleButton)

 public:
  Pellmar::Setting Setting = Pellmar::Setting::SFX;

  bool State() const override { return SettingsController::GetBoolSetting(Setting); }
  void SetState(bool state) override;

  PELLMAR_FIELDS(Setting)
};

}  // namespace Pellmar
