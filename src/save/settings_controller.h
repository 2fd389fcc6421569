#pragma once

#include "core/scene_singleton.h"

namespace Pellmar {

PELLMAR_ENUM(Setting, SFX, Music, Haptic, Hints)

/// The player's four switches, which live in the save.
class SettingsController : public SceneSingleton<SettingsController> {
  PELLMAR_CLASS(SettingsController, SceneSingleton<SettingsController>)

 public:
  static bool GetBoolSetting(Setting setting);
  /// Raises `OnSettingChanged`, even when the value stays the same.
  void SetBoolSetting(Setting setting, bool value);
  /// No setting has a level, and the language follows the device.
  static float GetFloatSetting(Setting /*setting*/) { return 0; }
  static void SetLanguage() {}

  static bool SoundEnabled() { return GetBoolSetting(Setting::SFX); }
  static bool MusicEnabled() { return GetBoolSetting(Setting::Music); }
  static bool HapticsEnabled() { return GetBoolSetting(Setting::Haptic); }
  static bool HintsEnabled() { return GetBoolSetting(Setting::Hints); }
  /// These raise no event.
  static void SetSoundEnabled(bool value) { Write(Setting::SFX, value); }
  static void SetMusicEnabled(bool value) { Write(Setting::Music, value); }
  static void SetHapticsEnabled(bool value) { Write(Setting::Haptic, value); }
  static void SetHintsEnabled(bool value) { Write(Setting::Hints, value); }

  Event<Setting> OnSettingChanged;

 private:
  static void Write(Setting setting, bool value);
};

}  // namespace Pellmar
