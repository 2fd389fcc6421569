/*
 * Looks up rewards by position or type and draws them at random from a tier or a range of tiers.
 * Draws of one reward ask for a list of one and take its first entry, so the drawing rules live in
 * `Tier::GetRandomRewards` alone. Range draws first pick a tier and then draw inside it. A bad
 * index, an empty tier or too few eligible rewards comes back as null, no value or an empty list,
 * which callers must check.
 */
#include "economy/rewards/reward_tiers_configs.h"

#include "core/extensions/list_extensions.h"

namespace Pellmar {
namespace {

std::optional<Reward> FirstOf(const std::vector<Reward>& rewards) {
  return rewards.empty() ? std::nullopt : std::optional(rewards.front());
}

}  // namespace

PELLMAR_REGISTER(RewardTiersConfigs)

std::optional<Reward> Tier::GetReward(int index) const {
  return index >= 0 && index < NumberOfRewards() ? std::optional(TierRewards[index]) : std::nullopt;
}

// The first entry of the type wins; later entries of the same type are not reached this way.
std::optional<Reward> Tier::GetReward(RewardType type) const {
  const auto reward = std::ranges::find(TierRewards, type, &Reward::RewardType);
  return reward != TierRewards.end() ? std::optional(*reward) : std::nullopt;
}

std::optional<Reward> Tier::GetRandomReward(const RewardTypes& excluded, int seed) const {
  return FirstOf(GetRandomRewards(1, excluded, seed));
}

std::vector<Reward> Tier::GetRandomRewards(int number_of_rewards, const RewardTypes& excluded, int seed) const {
  const auto eligible = [&](const Reward& reward) { return !ListExtensions::Contains(excluded, reward.RewardType); };
  // Without this test the loop below could never collect enough rewards and would not end.
  if (std::ranges::count_if(TierRewards, eligible) < number_of_rewards) return {};

  std::vector<int> taken;
  std::vector<Reward> rewards;
  // Each attempt reseeds with the next number, so a rejected index is followed by a new draw while
  // the whole sequence still depends on the seed alone. The counter is unsigned because it may
  // wrap round, which a signed one must not.
  for (auto attempt = static_cast<unsigned>(ApplySeed(seed)); std::ssize(rewards) < number_of_rewards; ++attempt) {
    Random::Seed(static_cast<int>(attempt));
    const int index = Random::Range(0, NumberOfRewards());
    // Positions are compared, not rewards, so two equal entries can both be drawn. With indexes 2,
    // 2, 0 and two rewards wanted, the second 2 is rejected and entries 2 and 0 are returned.
    if (eligible(TierRewards[index]) && ListExtensions::AddUnique(taken, index)) rewards.push_back(TierRewards[index]);
  }
  return rewards;
}

const Tier* RewardTiersConfigs::GetTier(int index) const {
  return index >= 0 && index < NumberOfTiers() ? &Tiers[index] : nullptr;
}

const Tier* RewardTiersConfigs::GetRandomTier(int min_index, int max_index, int seed) const {
  // A negative `min_index` counts as 0 here, and a negative `max_index` skips the order test. With
  // 5 tiers, a minimum of 5 gives null, and so does the range 3 to 2. With no tiers the first test
  // is true for any bounds.
  if (std::max(min_index, 0) >= NumberOfTiers() || (max_index >= 0 && min_index > max_index)) return nullptr;
  return GetTier(ListExtensions::RandomIndex(NumberOfTiers(), min_index, max_index, seed));
}

std::optional<Reward> RewardTiersConfigs::GetRewardAtTier(int tier_index, RewardType type) const {
  const Tier* tier = GetTier(tier_index);
  return tier != nullptr ? tier->GetReward(type) : std::nullopt;
}

std::optional<Reward> RewardTiersConfigs::GetRandomRewardAtTier(int tier_index, const RewardTypes& excluded,
                                                                int seed) const {
  return FirstOf(GetRandomRewardsAtTier(tier_index, 1, excluded, seed));
}

std::vector<Reward> RewardTiersConfigs::GetRandomRewardsAtTier(int tier_index, int number_of_rewards,
                                                               const RewardTypes& excluded, int seed) const {
  const Tier* tier = GetTier(tier_index);
  return tier != nullptr ? tier->GetRandomRewards(number_of_rewards, excluded, seed) : std::vector<Reward>();
}

std::optional<Reward> RewardTiersConfigs::GetRandomRewardAtRange(int min_tier, int max_tier,
                                                                 const RewardTypes& excluded, int seed) const {
  return FirstOf(GetRandomRewardsAtRange(min_tier, max_tier, 1, excluded, seed));
}

std::vector<Reward> RewardTiersConfigs::GetRandomRewardsAtRange(int min_tier, int max_tier, int number_of_rewards,
                                                                const RewardTypes& excluded, int seed) const {
  // The seed is resolved once, so that the choice of tier and the draw inside it start from the
  // same value.
  seed = ApplySeed(seed);
  const Tier* tier = GetRandomTier(min_tier, max_tier, seed);
  return tier != nullptr ? tier->GetRandomRewards(number_of_rewards, excluded, seed) : std::vector<Reward>();
}

}  // namespace Pellmar
