/*
 * Maps each setting to its getter and setter in `PlayerSave`, which must exist before a call. The
 * controller keeps no copy of the values.
 */
#include "save/settings_controller.h"

#include "save/player_save.h"

namespace Pellmar {

bool SettingsController::GetBoolSetting(Setting setting) {
  const PlayerSave& save = *PlayerSave::Instance();
  switch (setting) {
    case Setting::SFX:
      return save.SoundsEnabled();
    case Setting::Music:
      return save.MusicEnabled();
    case Setting::Haptic:
      return save.HapticsEnabled();
    case Setting::Hints:
      return save.HintsEnabled();
  }
  // Reached only by a value that is none of the four settings; `Write` ignores such a value.
  return false;
}

void SettingsController::SetBoolSetting(Setting setting, bool value) {
  Write(setting, value);
  // Raised after the write, so a handler that reads the setting gets the new value.
  OnSettingChanged(setting);
}

void SettingsController::Write(Setting setting, bool value) {
  PlayerSave& save = *PlayerSave::Instance();
  switch (setting) {
    case Setting::SFX:
      return save.SetSoundsEnabled(value);
    case Setting::Music:
      return save.SetMusicEnabled(value);
    case Setting::Haptic:
      return save.SetHapticsEnabled(value);
    case Setting::Hints:
      return save.SetHintsEnabled(value);
  }
}

PELLMAR_REGISTER(SettingsController)

}  // namespace Pellmar
