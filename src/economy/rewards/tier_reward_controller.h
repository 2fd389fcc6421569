#pragma once

#include "economy/rewards/reward_tiers_configs.h"
#include "engine/sprite/sprite.h"

namespace Pellmar::Rewards {

class RewardView;

/// Grants, takes back, draws and pictures the rewards of every feature. `reason` is what analytics reports.
namespace TierRewardController {

/// `extra_param` is the event of a seasonal multiplier or a season pass. Without `update_visuals` the coin counters
/// wait for a fly-in.
void EvaluateReward(const Reward& reward, const std::string& reason, const std::string& extra_param = {},
                    bool update_visuals = false);
void EvaluateRewards(const std::vector<Reward>& rewards, const std::string& reason, const std::string& extra_param = {},
                     bool update_visuals = false);

/// Only coins, and counted power-ups and lives that the player really has, can be taken back.
bool CanSinkReward(const Reward& reward);
bool CanSinkRewards(const std::vector<Reward>& rewards);
void SinkReward(const Reward& reward, const std::string& reason, const std::string& extra_param = {});
void SinkRewards(const std::vector<Reward>& rewards, const std::string& reason);

// The draws of `RewardTiersConfigs`.
std::optional<Reward> GetRewardAtTier(int tier_index, RewardType type, const RewardTypes& excluded = {});
std::optional<Reward> GetRandomRewardAtTier(int tier_index, const RewardTypes& excluded = {}, int seed = ClockSeed);
std::vector<Reward> GetRandomRewardsAtTier(int tier_index, int number_of_rewards, const RewardTypes& excluded = {},
                                           int seed = ClockSeed);
std::optional<Reward> GetRandomRewardAtRange(int min_tier, int max_tier, const RewardTypes& excluded = {},
                                             int seed = ClockSeed);
std::vector<Reward> GetRandomRewardsAtRange(int min_tier, int max_tier, int number_of_rewards,
                                            const RewardTypes& excluded = {}, int seed = ClockSeed);

// The same, granting what was drawn.
std::optional<Reward> EvaluateRewardAtTier(int tier_index, RewardType type, const std::string& reason,
                                           const RewardTypes& excluded = {});
std::optional<Reward> EvaluateRandomRewardAtTier(int tier_index, const std::string& reason,
                                                 const RewardTypes& excluded = {}, int seed = ClockSeed);
std::vector<Reward> EvaluateRandomRewardsAtTier(int tier_index, int number_of_rewards, const std::string& reason,
                                                const RewardTypes& excluded = {}, int seed = ClockSeed);
std::optional<Reward> EvaluateRandomRewardAtRange(int min_tier, int max_tier, const std::string& reason,
                                                  const RewardTypes& excluded = {}, int seed = ClockSeed);
std::vector<Reward> EvaluateRandomRewardsAtRange(int min_tier, int max_tier, int number_of_rewards,
                                                 const std::string& reason, const RewardTypes& excluded = {},
                                                 int seed = ClockSeed);

// Looks; empty or transparent for a type that has none.
Asset<Sprite> GetIcon(RewardType type, bool small = false);
Color GetRewardColor(RewardType type);
Template<RewardView> GetRewardView(RewardType type);
/// "250", "30m" or "2x".
std::string GetRewardQuantityString(const Reward& reward);

}  // namespace TierRewardController
}  // namespace Pellmar::Rewards
