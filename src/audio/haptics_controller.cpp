/*
 * Turns a named haptic event into a preset, through a map built on first use, and hands that
 * preset to the haptics service if the player's setting allows it.
 */
#include "audio/haptics_controller.h"

#include "config/config_controller.h"
#include "core/extensions/debug_extensions.h"
#include "save/settings_controller.h"

namespace CorvaneGames::Sound {

HapticPreset HapticsConfig::GetHapticType(HapticNames name) {
  if (!HapticMapDict) {
    HapticMapDict.emplace();
    for (const auto& row : HapticMap) (*HapticMapDict)[row.Name] = row.Type;
  }
  // An event without a row still vibrates, with the default preset.
  const HapticPreset* preset = HapticMapDict->Find(name);
  return preset != nullptr ? *preset : DefaultHapticType;
}

void HapticsController::PlayVibration(HapticPreset preset) {
  // Both overloads end here, so the setting is asked in one place.
  if (SettingsController::HapticsEnabled()) HapticsService::Get().Play(preset);
}

HapticsConfig& HapticsController::Config() {
  return Pellmar::Config<HapticsConfig>();
}

void HapticsController::Log(std::string_view message) const {
  DebugExtensions::Log(this, message);
}

PELLMAR_REGISTER(HapticsConfig)
PELLMAR_REGISTER(HapticsController)

}  // namespace CorvaneGames::Sound
