/*
 * Grants a bundle line by line, sending each to the system that owns that kind of reward: coins,
 * power-ups, lives, the golden pig or the season pass. `GrantBundle` is the full path: it
 * remembers the bundle in `last_`, pays its lines, raises the saved count and then announces the
 * grant. `EvaluateReward` pays a single line and does none of that bookkeeping. `IsChest` and
 * `IsBundle` classify whatever `last_` holds.
 */
#include "offers/bundles/iap_controller.h"

#include "config/config_controller.h"
#include "contests/pigs/combo_pig_controller.h"
#include "economy/coins/economy_system_controller.h"
#include "economy/lives/lives_system_controller.h"
#include "economy/rewards/tier_rewards_helper.h"
#include "events/recurring/pass/season_pass_controller.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "save/player_save.h"
#include "services/analytics/analytics_manager.h"

namespace Pellmar::Offers {

PELLMAR_REGISTER(IAPController)

const IAPConfigs& IAPController::Configs() {
  return Config<IAPConfigs>();
}

std::vector<IAPReward> IAPController::GetRewards(const std::string& id) {
  const IAPData* bundle = Configs().GetIAPData(id);
  return bundle != nullptr ? bundle->Rewards : std::vector<IAPReward>();
}

void IAPController::GrantBundle(const std::string& id, bool update_visuals) {
  const IAPData* found = Configs().GetIAPData(id);
  // An unknown id changes nothing: `last_` and the saved count stay, and no event is raised.
  if (found == nullptr) return;
  // Copied, so the loop and the event below do not depend on a pointer into the config or on
  // `last_`, which a nested grant would overwrite.
  const IAPData bundle = *found;
  // Set before the lines are paid, so code that reacts to a reward can already ask about this
  // bundle.
  last_ = bundle;
  for (const IAPReward& line : bundle.Rewards) EvaluateReward(line, update_visuals);
  PlayerSave& save = *PlayerSave::Instance();
  // Counted before the event, so listeners read a total that includes this bundle.
  save.SetBundlesTakenCount(save.BundlesTakenCount() + 1);
  OnBundleGranted(bundle);
}

void IAPController::EvaluateReward(const IAPReward& reward, bool update_visuals) {
  const IapRewardType kind = reward.Reward;
  if (kind == IapRewardType::Coins) {
    Economy::EconomySystemController::Instance()->GainCoins(reward.Count, update_visuals);
    Analytics::AnalyticsManager::LogCoinsReceived(Gameplay::LevelController::Instance()->CurrentLevelNumber(),
                                                  reward.Count, "IAP", "Store");
  } else if (IsPowerUpReward(kind)) {
    // The conversion drops the difference between counted and unlimited, as both kinds name the
    // same power-up; `IsInfinite` therefore has to look at the original kind. The dereference
    // needs `ToReward` to cover every power-up kind.
    const RewardType type = IAPControllerHelper::ToReward(reward)->RewardType;
    GetPowerUpReward(Rewards::TierRewardsHelper::ToPowerUp(type), reward.Count, IsInfinite(kind));
  } else if (kind == IapRewardType::Lives || kind == IapRewardType::Lives_Infinite) {
    GetLivesReward(reward.Count, IsInfinite(kind));
  } else if (kind == IapRewardType::GoldenPig) {
    GetGoldenPigReward();
  } else if (kind == IapRewardType::SeasonPass) {
    RecurringEvents::SeasonPassController& pass = *RecurringEvents::SeasonPassController::Instance();
    // The line carries no event id, so the pass goes to the latest event at the moment of
    // granting, and `Count` is ignored.
    pass.TryActivatePass(pass.LatestEvent());
  }
}

void IAPController::GetPowerUpReward(PowerUpType type, int count, bool is_infinite) {
  Gameplay::PowerUpsController& power_ups = *Gameplay::PowerUpsController::Instance();
  if (is_infinite) {
    power_ups.SetPowerUpInfinite(type, static_cast<float>(count));
  } else {
    power_ups.AddToInventory(type, count);
  }
}

void IAPController::GetLivesReward(int count, bool is_infinite) {
  Gameplay::LivesSystemController& lives = *Gameplay::LivesSystemController::Instance();
  if (is_infinite) {
    lives.GainInfinte(TimeSpan::FromMinutes(count));
  } else {
    lives.GainLives(count);
  }
}

void IAPController::GetGoldenPigReward() {
  ComboPigController::Instance()->TryBreakGoldenPig();
}

bool IAPController::IsChest() const {
  // Coins alone make a chest but not a bundle; power-ups make both. Before the first grant the
  // answer is no.
  return IsBundle() || (last_ && std::ranges::count(last_->Rewards, IapRewardType::Coins, &IAPReward::Reward) > 0);
}

bool IAPController::IsBundle() const {
  return last_ && std::ranges::any_of(last_->Rewards, IsPowerUpReward, &IAPReward::Reward);
}

}  // namespace Pellmar::Offers
