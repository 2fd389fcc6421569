#pragma once

#include "core/namespaces.h"

namespace Pellmar {

/// `None` is listed last on purpose, and 10 is unused.
PELLMAR_ENUM(RewardType, PowerUp_Magnet, PowerUp_Undo, PowerUp_Shuffle, PowerUp_Freeze, PowerUp_RemoveItems,
             PowerUp_ExtraTime, Coins, Lives_Infinite, Lives_Count, SeasonalEvent_Multiplier, SeasonalEvent_Item = 11,
             BoxTower_Box, SeasonPass, MusicNote, None = -1)

PELLMAR_ENUM(RewardCategory, Quantity, Time, Multiplier)

/// Goods that any feature gives or takes.
struct Reward {
  Pellmar::RewardType RewardType{};
  RewardCategory Category = RewardCategory::Quantity;
  /// A count, minutes or a factor, as the category says.
  float Quantity = 0;

  Reward() = default;
  Reward(Pellmar::RewardType type, RewardCategory category, int quantity)
      : RewardType(type), Category(category), Quantity(static_cast<float>(quantity)) {}

  /// The quantity, truncated.
  int Count() const { return static_cast<int>(Quantity); }
  bool operator==(const Reward&) const = default;

  PELLMAR_FIELDS(RewardType, Category, Quantity)
};

}  // namespace Pellmar
