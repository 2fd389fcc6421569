#pragma once

#include <vector>

#include "config/abstract_config.h"
#include "engine/sprite/sprite.h"
#include "types/power_up_type.h"

namespace Pellmar {

struct PowerUpConfig {
  Pellmar::PowerUpType PowerUpType{};
  /// What a new player starts with. The free first use needs at least one.
  int Inventory = 0;
  /// A global level number; the first use in each attempt at exactly this level is free.
  int UnlockLevel = 0;

  PELLMAR_FIELDS(PowerUpType, Inventory, UnlockLevel)
};

struct PowerUpConfigs : AbstractConfig {
  PELLMAR_CLASS(PowerUpConfigs, AbstractConfig)

  std::vector<PowerUpConfig> PowerUpsData;

  /// Null when the type has no entry.
  const PowerUpConfig* GetPowerUpData(PowerUpType type) const;

  PELLMAR_FIELDS(PowerUpsData)
};

struct PowerUpReferences {
  Pellmar::PowerUpType PowerUpType{};
  Asset<Sprite> EnabledIcon;
  Asset<Sprite> DisabledIcon;
  Asset<Sprite> EmptyIcon;

  PELLMAR_FIELDS(PowerUpType, EnabledIcon, DisabledIcon, EmptyIcon)
};

struct PowerUpReferencesConfigs : AbstractConfig {
  PELLMAR_CLASS(PowerUpReferencesConfigs, AbstractConfig)

  std::vector<Pellmar::PowerUpReferences> PowerUpReferences;

  PELLMAR_FIELDS(PowerUpReferences)
};

namespace Gameplay::PowerUpsHelper {

inline bool IsBooster(PowerUpType type) {
  return type == PowerUpType::ExtraTime || type == PowerUpType::RemoveItems;
}
/// The first type whose name occurs in the text, as in "BO_RemoveItems".
PowerUpType ToPowerUp(std::string_view power_up);

const PowerUpReferencesConfigs& ReferencesConfig();
/// Empty for a type with no entry.
Asset<Sprite> EnabledIcon(PowerUpType type);
Asset<Sprite> DisabledIcon(PowerUpType type);
Asset<Sprite> EmptyIcon(PowerUpType type);

}  // namespace Gameplay::PowerUpsHelper
}  // namespace Pellmar
