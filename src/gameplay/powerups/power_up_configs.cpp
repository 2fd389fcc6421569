/*
 * Finds a power-up's settings and icons by walking the lists held in the configs, and recognises a
 * power-up by its name inside a longer text. A type without an entry gives null settings, or empty
 * icons and an error in the log.
 */
#include "gameplay/powerups/power_up_configs.h"

#include "config/config_controller.h"

namespace Pellmar {

PELLMAR_REGISTER(PowerUpConfigs)
PELLMAR_REGISTER(PowerUpReferencesConfigs)

const PowerUpConfig* PowerUpConfigs::GetPowerUpData(PowerUpType type) const {
  // The result points into PowerUpsData itself, so it must not be kept across a change to that
  // list.
  const auto entry = std::ranges::find(PowerUpsData, type, &PowerUpConfig::PowerUpType);
  return entry != PowerUpsData.end() ? &*entry : nullptr;
}

namespace Gameplay::PowerUpsHelper {
namespace {

PowerUpReferences IconsOf(PowerUpType type) {
  for (const PowerUpReferences& icons : ReferencesConfig().PowerUpReferences) {
    if (icons.PowerUpType == type) return icons;
  }
  Log::Error("<PowerUpsHelper> No icons for {}", type);
  return {};
}

}  // namespace

PowerUpType ToPowerUp(std::string_view power_up) {
  // The first match in enum order wins, which matters if one type's name is part of another's.
  for (const PowerUpType type : EnumValues<PowerUpType>()) {
    if (power_up.find(EnumName(type)) != std::string_view::npos) return type;
  }
  return PowerUpType::None;
}

const PowerUpReferencesConfigs& ReferencesConfig() {
  return Config<PowerUpReferencesConfigs>();
}

Asset<Sprite> EnabledIcon(PowerUpType type) {
  return IconsOf(type).EnabledIcon;
}

Asset<Sprite> DisabledIcon(PowerUpType type) {
  return IconsOf(type).DisabledIcon;
}

Asset<Sprite> EmptyIcon(PowerUpType type) {
  return IconsOf(type).EmptyIcon;
}

}  // namespace Gameplay::PowerUpsHelper
}  // namespace Pellmar
