#pragma once

#include <optional>
#include <vector>

#include "config/abstract_config.h"
#include "core/extensions/seeded_random.h"
#include "types/reward.h"

namespace Pellmar {

using RewardTypes = std::vector<RewardType>;

/// Rewards of about the same worth. A draw reseeds the shared generator: one seed gives one result.
struct Tier {
  std::string TiearID;  // Stored key: the spelling must stay.
  std::vector<Reward> TierRewards;

  int NumberOfRewards() const { return static_cast<int>(TierRewards.size()); }
  std::optional<Reward> GetReward(int index) const;
  std::optional<Reward> GetReward(RewardType type) const;
  std::optional<Reward> GetRandomReward(const RewardTypes& excluded, int seed) const;
  /// Different entries; none at all when the tier has too few that are not excluded.
  std::vector<Reward> GetRandomRewards(int number_of_rewards, const RewardTypes& excluded, int seed) const;

  PELLMAR_FIELDS(TiearID, TierRewards)
};

/// The reward tiers, from the least to the most generous. A tier that does not exist gives nothing.
/// A range runs from `min_tier` up to but not including `max_tier`; equal bounds mean that tier.
struct RewardTiersConfigs : AbstractConfig {
  PELLMAR_CLASS(RewardTiersConfigs, AbstractConfig)

  std::vector<Tier> Tiers;

  int NumberOfTiers() const { return static_cast<int>(Tiers.size()); }
  const Tier* GetTier(int index) const;
  const Tier* GetRandomTier(int min_index, int max_index, int seed) const;

  std::optional<Reward> GetRewardAtTier(int tier_index, RewardType type) const;
  std::optional<Reward> GetRandomRewardAtTier(int tier_index, const RewardTypes& excluded, int seed) const;
  std::vector<Reward> GetRandomRewardsAtTier(int tier_index, int number_of_rewards, const RewardTypes& excluded,
                                             int seed) const;
  std::optional<Reward> GetRandomRewardAtRange(int min_tier, int max_tier, const RewardTypes& excluded, int seed) const;
  std::vector<Reward> GetRandomRewardsAtRange(int min_tier, int max_tier, int number_of_rewards,
                                              const RewardTypes& excluded, int seed) const;

  PELLMAR_FIELDS(Tiers)
};

}  // namespace Pellmar
