/*
 * One button leads to the settings popup, and the other writes its setting before it shows the new
 * state.
 */
#include "menus/popups/settings_buttons.h"

#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar {

PELLMAR_REGISTER(SettingsButton)
PELLMAR_REGISTER(SettingToggleButton)

void SettingsButton::OnButtonClick() {
  // At an alpha of 0.9 the press is dropped before the base class hears of it; without a canvas
  // group it goes through.
  if (CanvasGroup() && CanvasGroup()->Alpha < 1) return;
  Base::OnButtonClick();
  PopUpsManager::ShowPopUp(PopUpType::Settings);
}

void SettingToggleButton::SetState(bool state) {
  SettingsController::Instance()->SetBoolSetting(Setting, state);
  SetToggleState(state);
}

}  // namespace Pellmar
