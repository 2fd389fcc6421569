/*
 * Maps reward types to power-up types, text keys and inventory counts, and merges rewards into
 * lists. The questions put to the power-ups controller first convert the type with `ToPowerUp`,
 * and merging compares `RewardID`, so two rewards count as one when both type and category match.
 */
#include "economy/rewards/tier_rewards_helper.h"

#include "core/extensions/enum_extensions.h"
#include "gameplay/powerups/power_ups_controller.h"

namespace Pellmar::Rewards {

RewardType TierRewardsHelper::ToRewardType(std::string_view text) {
  return FirstNameContaining<RewardType>(text).value_or(RewardType::None);
}

PowerUpType TierRewardsHelper::ToPowerUp(RewardType type) {
  if (!IsPowerUpOrBooster(type)) return PowerUpType::None;
  const std::string name = EnumName(type);
  // The name is cut after its first underscore, so `PowerUp_Magnet` is parsed as "Magnet". Without
  // an underscore, `npos + 1` wraps to 0 and the whole name is parsed.
  return ParseEnum<PowerUpType>(name.substr(name.find('_') + 1)).value_or(PowerUpType::None);
}

std::string_view TierRewardsHelper::NameKey(RewardType type) {
  switch (type) {
    case RewardType::PowerUp_Magnet:
      return "MAGNET";
    case RewardType::PowerUp_Undo:
      return "UNDO";
    case RewardType::PowerUp_Shuffle:
      return "SHUFFLE";
    case RewardType::PowerUp_Freeze:
      return "FREEZE";
    case RewardType::PowerUp_RemoveItems:
      return "REMOVE_ITEMS";
    case RewardType::PowerUp_ExtraTime:
      return "EXTRA_TIME";
    case RewardType::Coins:
      return "COINS";
    default:
      return {};
  }
}

bool TierRewardsHelper::IsNewToPlayer(RewardType type) {
  // The type test comes first, so the controller is not asked about coins or lives.
  return IsPowerUpOrBooster(type) && Gameplay::PowerUpsController::Instance()->Locked(ToPowerUp(type));
}

int TierRewardsHelper::GetInventory(const Reward& reward) {
  if (!IsPowerUpOrBooster(reward.RewardType)) return 0;
  return Gameplay::PowerUpsController::Instance()->GetPowerUpInventory(ToPowerUp(reward.RewardType));
}

std::string TierRewardsHelper::RewardID(const Reward& reward) {
  return fmt::format("{}_{}", reward.RewardType, reward.Category);
}

void TierRewardsHelper::AddReward(std::vector<Reward>& rewards, const Reward& reward_to_add) {
  const auto same = std::ranges::find(rewards, RewardID(reward_to_add), RewardID);
  if (same != rewards.end()) {
    // Adding 5 to an entry of 10 with the same type and category leaves one entry of 15, at its
    // old place in the list.
    same->Quantity += reward_to_add.Quantity;
  } else {
    rewards.push_back(reward_to_add);
  }
}

void TierRewardsHelper::AddRewards(std::vector<Reward>& rewards, const std::vector<Reward>& rewards_to_add) {
  for (const Reward& reward : rewards_to_add) AddReward(rewards, reward);
}

}  // namespace Pellmar::Rewards
