/*
 * Turns a reward into calls to the system that owns it: inventory, lives, coins, season pass or
 * events. `EvaluateReward` grants and `SinkReward` takes back, both choosing the branch by type
 * and then mostly by category, and most branches also report to analytics. The draw functions
 * forward to `RewardTiersConfigs`, and their `Evaluate...` twins pass the result through
 * `Granted`, which grants it and hands it back. The looks come from the references config, except
 * that a seasonal item prefers those of the latest event.
 */
#include "economy/rewards/tier_reward_controller.h"

#include "config/config_controller.h"
#include "core/extensions/float_extension.h"
#include "core/time/time_extensions.h"
#include "economy/coins/economy_system_controller.h"
#include "economy/lives/lives_system_controller.h"
#include "economy/rewards/tier_reward_references_config.h"
#include "economy/rewards/tier_rewards_helper.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/recurring/pass/season_pass_controller.h"
#include "events/recurring/seasonal/seasonal_events_controller.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "services/analytics/analytics_manager.h"

namespace Pellmar::Rewards {
namespace {

using namespace TierRewardsHelper;
using Analytics::AnalyticsManager;
using Economy::EconomySystemController;
using Gameplay::LivesSystemController;
using Gameplay::PowerUpsController;

int Level() {
  return Gameplay::LevelController::Instance()->CurrentLevelNumber();
}
int Coins() {
  return EconomySystemController::Instance()->GetCurrency(Currency::Coins);
}
const RewardTiersConfigs& Tiers() {
  return Config<RewardTiersConfigs>();
}
RewardAssets AssetsOf(RewardType type) {
  return Config<TierRewardReferencesConfig>().AssetsOf(type);
}

// Only `Time` starts an unlimited period; any other category is added to the inventory as a
// number.
void GrantPowerUp(const Reward& reward, const std::string& reason) {
  if (reward.Category == RewardCategory::Time) {
    PowerUpsController::Instance()->SetPowerUpInfinite(ToPowerUp(reward.RewardType), reward.Quantity);
  } else {
    PowerUpsController::Instance()->AddToInventory(ToPowerUp(reward.RewardType), reward.Count());
  }
  // Boosters and power-ups share one inventory but are reported as different events.
  if (IsBooster(reward.RewardType)) {
    AnalyticsManager::LogBoosterReceived(Level(), Analytics::GetBooster(reward.RewardType), reward.Count(), reason);
  } else {
    AnalyticsManager::LogPowerupReceived(Level(), Analytics::GetPowerup(reward.RewardType), reward.Count(), reason);
  }
}

void SinkPowerUp(const Reward& reward, const std::string& reason) {
  // A timed reward takes nothing out of the inventory, though the use is still logged.
  if (reward.Category == RewardCategory::Quantity) {
    // Never takes more than is there: with 2 in the inventory and a reward of 3, it takes 2.
    PowerUpsController::Instance()->SinkFromInventory(ToPowerUp(reward.RewardType),
                                                      std::min(GetInventory(reward), reward.Count()));
  }
  if (IsBooster(reward.RewardType)) {
    AnalyticsManager::LogBoosterUsed(Level(), Analytics::GetBooster(reward.RewardType), reward.Count(), reason);
  } else {
    AnalyticsManager::LogPowerupUsed(Level(), Analytics::GetPowerup(reward.RewardType), reward.Count(), false, reason);
  }
}

void GrantLives(const Reward& reward, const std::string& reason) {
  if (reward.Category == RewardCategory::Time) {
    // The quantity is in minutes, so 30 gives half an hour of unlimited lives.
    LivesSystemController::Instance()->GainInfinte(TimeSpan::FromMinutes(reward.Quantity));
  } else {
    LivesSystemController::Instance()->GainLives(reward.Count());
  }
  AnalyticsManager::LogLivesExtraRewarded(Level(), reward.Count(), Coins(), reason);
}

void SinkLives(const Reward& reward, const std::string& reason) {
  // Only counted lives are removed, with fractions rounded down: 2.5 takes 2. Unlimited time that
  // was granted is left to run.
  if (reward.Category == RewardCategory::Quantity) {
    LivesSystemController::Instance()->SinkLives(FloatExtension::FloorToInt(reward.Quantity));
  }
  AnalyticsManager::LogLivesLost(Level(), reward.Count(), reason);
}

// Lets a draw be granted and returned in one expression, so the caller can show exactly what the
// player got. An empty draw grants and logs nothing.
std::optional<Reward> Granted(std::optional<Reward> reward, const std::string& reason) {
  if (reward) TierRewardController::EvaluateReward(*reward, reason);
  return reward;
}

// Passes only the reason on, so the other arguments keep their defaults: coins granted here do not
// ask for a visual update.
std::vector<Reward> Granted(std::vector<Reward> rewards, const std::string& reason) {
  TierRewardController::EvaluateRewards(rewards, reason);
  return rewards;
}

}  // namespace

PELLMAR_REGISTER(TierRewardReferencesConfig)

namespace TierRewardController {

// The first matching branch handles the reward, and a type that matches none is ignored without an
// error. `extra_param` matters only to the season pass and the seasonal multiplier,
// `update_visuals` only to coins.
void EvaluateReward(const Reward& reward, const std::string& reason, const std::string& extra_param,
                    bool update_visuals) {
  const RewardType type = reward.RewardType;
  if (IsPowerUpOrBooster(type)) {
    GrantPowerUp(reward, reason);
  } else if (IsLives(type)) {
    GrantLives(reward, reason);
  } else if (type == RewardType::SeasonPass) {
    RecurringEvents::SeasonPassController::ClaimSeasonPassPremium(extra_param);
  } else if (IsCoins(type)) {
    EconomySystemController::Instance()->GainCoins(reward.Count(), update_visuals);
    AnalyticsManager::LogCoinsReceived(Level(), reward.Count(), "Coins", reason);
  } else if (type == RewardType::SeasonalEvent_Multiplier) {
    RecurringEvents::SeasonalEventsController::Instance()->SetMultiplier(extra_param, reward.Count());
  } else if (type == RewardType::SeasonalEvent_Item) {
    auto& seasonal = *RecurringEvents::SeasonalEventsController::Instance();
    // The items go to the latest event, whatever `extra_param` says.
    seasonal.AddCollectedObjects(seasonal.LatestEvent(), reward.Count());
  } else if (type == RewardType::BoxTower_Box) {
    BoxTower::BoxTowerController::Instance()->AddTowerHeight(reward.Count());
  }
}

void EvaluateRewards(const std::vector<Reward>& rewards, const std::string& reason, const std::string& extra_param,
                     bool update_visuals) {
  // Grants in list order, with the same `extra_param` for every reward.
  for (const Reward& reward : rewards) EvaluateReward(reward, reason, extra_param, update_visuals);
}

bool CanSinkReward(const Reward& reward) {
  // Coins are tested before the category, so they can be sunk under any category. The price is
  // rounded down: 100 coins cover a price of 100.5.
  if (IsCoins(reward.RewardType)) return Coins() >= FloatExtension::FloorToInt(reward.Quantity);
  if (reward.Category != RewardCategory::Quantity) return false;
  // Not rounded, unlike coins: a quantity of 2.5 needs 3 in the inventory.
  if (IsPowerUpOrBooster(reward.RewardType)) return reward.Quantity <= static_cast<float>(GetInventory(reward));
  if (reward.RewardType != RewardType::Lives_Count) return false;
  const LivesSystemController& lives = *LivesSystemController::Instance();
  // While lives are unlimited there is no count to take from, so the answer is no.
  return !lives.Infinite() && reward.Quantity <= static_cast<float>(lives.Lives());
}

// An empty list passes, because `all_of` is true when there is nothing to test.
bool CanSinkRewards(const std::vector<Reward>& rewards) {
  return std::ranges::all_of(rewards, CanSinkReward);
}

// Does not ask `CanSinkReward` itself, so a caller that needs the full price paid must ask first.
// Types outside the three branches are left alone.
void SinkReward(const Reward& reward, const std::string& reason, const std::string& /*extra_param*/) {
  const RewardType type = reward.RewardType;
  if (IsPowerUpOrBooster(type)) {
    SinkPowerUp(reward, reason);
  } else if (IsLives(type)) {
    SinkLives(reward, reason);
  } else if (IsCoins(type)) {
    EconomySystemController::Instance()->LoseCoins(reward.Count());
    AnalyticsManager::LogCoinsUsed(Level(), reward.Count(), "Coins", reason);
  }
}

void SinkRewards(const std::vector<Reward>& rewards, const std::string& reason) {
  for (const Reward& reward : rewards) SinkReward(reward, reason);
}

std::optional<Reward> GetRewardAtTier(int tier_index, RewardType type, const RewardTypes& /*excluded*/) {
  return Tiers().GetRewardAtTier(tier_index, type);
}

std::optional<Reward> GetRandomRewardAtTier(int tier_index, const RewardTypes& excluded, int seed) {
  return Tiers().GetRandomRewardAtTier(tier_index, excluded, seed);
}

// All or nothing: asking for 3 from a tier with 2 eligible rewards gives an empty list, not 2.
std::vector<Reward> GetRandomRewardsAtTier(int tier_index, int number_of_rewards, const RewardTypes& excluded,
                                           int seed) {
  return Tiers().GetRandomRewardsAtTier(tier_index, number_of_rewards, excluded, seed);
}

std::optional<Reward> GetRandomRewardAtRange(int min_tier, int max_tier, const RewardTypes& excluded, int seed) {
  return Tiers().GetRandomRewardAtRange(min_tier, max_tier, excluded, seed);
}

// All the rewards come from one tier. A range of 2 to 4 picks tier 2 or tier 3 and then draws only
// from that one.
std::vector<Reward> GetRandomRewardsAtRange(int min_tier, int max_tier, int number_of_rewards,
                                            const RewardTypes& excluded, int seed) {
  return Tiers().GetRandomRewardsAtRange(min_tier, max_tier, number_of_rewards, excluded, seed);
}

// When the tier does not exist or lacks the type, nothing is granted and the result is empty.
std::optional<Reward> EvaluateRewardAtTier(int tier_index, RewardType type, const std::string& reason,
                                           const RewardTypes& excluded) {
  return Granted(GetRewardAtTier(tier_index, type, excluded), reason);
}

std::optional<Reward> EvaluateRandomRewardAtTier(int tier_index, const std::string& reason, const RewardTypes& excluded,
                                                 int seed) {
  return Granted(GetRandomRewardAtTier(tier_index, excluded, seed), reason);
}

// With too few eligible rewards the draw is empty, so the player gets nothing; check the result
// before announcing a gift.
std::vector<Reward> EvaluateRandomRewardsAtTier(int tier_index, int number_of_rewards, const std::string& reason,
                                                const RewardTypes& excluded, int seed) {
  return Granted(GetRandomRewardsAtTier(tier_index, number_of_rewards, excluded, seed), reason);
}

// Drawing changes nothing the player owns, but this grants on every call. Repeating it with the
// same fixed seed grants the same reward again.
std::optional<Reward> EvaluateRandomRewardAtRange(int min_tier, int max_tier, const std::string& reason,
                                                  const RewardTypes& excluded, int seed) {
  return Granted(GetRandomRewardAtRange(min_tier, max_tier, excluded, seed), reason);
}

// The whole draw is finished before the first reward is granted.
std::vector<Reward> EvaluateRandomRewardsAtRange(int min_tier, int max_tier, int number_of_rewards,
                                                 const std::string& reason, const RewardTypes& excluded, int seed) {
  return Granted(GetRandomRewardsAtRange(min_tier, max_tier, number_of_rewards, excluded, seed), reason);
}

Asset<Sprite> GetIcon(RewardType type, bool small) {
  if (type == RewardType::SeasonalEvent_Item) {
    const auto& seasonal = *RecurringEvents::SeasonalEventsController::Instance();
    // An event without an icon falls through to the configured one. `small` makes no difference to
    // an event's icon.
    if (const Asset<Sprite> icon = seasonal.GetEventIcon(seasonal.LatestEvent())) return icon;
  }
  return small ? AssetsOf(type).SmallIcon : AssetsOf(type).Icon;
}

Color GetRewardColor(RewardType type) {
  if (type == RewardType::SeasonalEvent_Item) {
    const auto& seasonal = *RecurringEvents::SeasonalEventsController::Instance();
    // Here the test is whether there is an event at all, not whether it has a colour: once there
    // is one, its colour is used as it comes.
    if (const std::string event = seasonal.LatestEvent(); !event.empty()) return seasonal.GetEventColor(event);
  }
  return AssetsOf(type).Color;
}

Template<RewardView> GetRewardView(RewardType type) {
  // May be empty; `SpawnRewardView` then returns no view.
  return AssetsOf(type).RewardView;
}

std::string GetRewardQuantityString(const Reward& reward) {
  switch (reward.Category) {
    case RewardCategory::Quantity:
      return fmt::format("{}", reward.Quantity);
    case RewardCategory::Time:
      // Minutes become a time span first, so the wording of long periods is left to
      // `TimeExtensions`.
      return TimeExtensions::FromTimeSpanToString(TimeSpan::FromMinutes(reward.Quantity));
    case RewardCategory::Multiplier:
      return fmt::format("{0}x", reward.Quantity);
  }
  // Reached only if the category holds a value outside the three cases.
  return {};
}

}  // namespace TierRewardController
}  // namespace Pellmar::Rewards
