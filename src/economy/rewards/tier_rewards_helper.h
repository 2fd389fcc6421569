#pragma once

#include <string>
#include <vector>

#include "types/power_up_type.h"
#include "types/reward.h"

namespace Pellmar::Rewards::TierRewardsHelper {

/// The four that are used during a level.
constexpr bool IsPowerUp(RewardType type) {
  return type >= RewardType::PowerUp_Magnet && type <= RewardType::PowerUp_Freeze;
}
constexpr bool IsBooster(RewardType type) {
  return type == RewardType::PowerUp_RemoveItems || type == RewardType::PowerUp_ExtraTime;
}
constexpr bool IsPowerUpOrBooster(RewardType type) {
  return IsPowerUp(type) || IsBooster(type);
}
constexpr bool IsLives(RewardType type) {
  return type == RewardType::Lives_Infinite || type == RewardType::Lives_Count;
}
constexpr bool IsCoins(RewardType type) {
  return type == RewardType::Coins;
}

/// The lowest type whose name contains `text`, or `None`.
RewardType ToRewardType(std::string_view text);
/// `None` for what is neither a power-up nor a booster.
PowerUpType ToPowerUp(RewardType type);
/// The text key of the type's name; empty for a type that has none.
std::string_view NameKey(RewardType type);
/// A power-up or booster that unlocks at a later level: the player has not met it yet, so its icon alone says nothing.
bool IsNewToPlayer(RewardType type);
/// How many the player has of a power-up or booster; 0 for anything else.
int GetInventory(const Reward& reward);
/// As in "Coins_Quantity".
std::string RewardID(const Reward& reward);

/// Rewards of one type and category are added up.
void AddReward(std::vector<Reward>& rewards, const Reward& reward_to_add);
void AddRewards(std::vector<Reward>& rewards, const std::vector<Reward>& rewards_to_add);

}  // namespace Pellmar::Rewards::TierRewardsHelper
