#pragma once

#include "types/power_up_type.h"

namespace Pellmar {

/// What a timed prize gives.
PELLMAR_ENUM(PrizeType, Coin, Life, Magnet, Undo, Shuffle, Freeze, RemoveItems, ExtraTime, None)

/// Each gives the value of the same name; where there is none, `Undo`, or `RemoveItems` among the boosters.
namespace PrizeTypeExtensions {

inline PrizeType ToPrizeType(PowerUpType type) {
  if (type == PowerUpType::None) return PrizeType::Undo;
  return ParseEnum<PrizeType>(EnumName(type)).value_or(PrizeType::Undo);
}

inline PowerUpType ToPowerUpType(PrizeType type) {
  if (type == PrizeType::None) return PowerUpType::Undo;
  return ParseEnum<PowerUpType>(EnumName(type)).value_or(PowerUpType::Undo);
}

inline Powerups ToPowerups(PrizeType type) {
  return ParseEnum<Powerups>(EnumName(type)).value_or(Powerups::Undo);
}

inline Boosters ToBoosters(PrizeType type) {
  return type == PrizeType::ExtraTime ? Boosters::ExtraTime : Boosters::RemoveItems;
}

}  // namespace PrizeTypeExtensions
}  // namespace Pellmar
