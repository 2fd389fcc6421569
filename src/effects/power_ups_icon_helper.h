#pragma once

#include "core/namespaces.h"
#include "engine/sprite/sprite.h"

namespace Pellmar::Utils::PowerUpsIconHelper {

inline constexpr std::string_view ICONS_FOLDER = "PowerUps_Icons";
inline constexpr std::string_view INGAME_POWERUPS_ATLAS_01 = "INGAME_PowerUps_Atlas_01";

/// "PowerUps_Magnet" or "Booster_ExtraTime"; empty for a name that the atlas lacks.
inline Asset<Sprite> GetPowerUpSprite(std::string_view power_up_name) {
  return Sprite::Find(fmt::format("{}/{}", ICONS_FOLDER, INGAME_POWERUPS_ATLAS_01), power_up_name);
}

}  // namespace Pellmar::Utils::PowerUpsIconHelper
