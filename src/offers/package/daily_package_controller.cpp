/*
 * Gives out one package per local day from a repeating cycle. Initialize fills the model from the
 * save, Check counts down to midnight and announces the package, and ClaimPackage advances the
 * model, draws the rewards, saves and restarts the countdown. CanClaimCache records that the
 * unlocking was announced, and while it is set no tick is scheduled. Rewards drawn earlier in the
 * cycle stay in the model, where later draws read them to avoid repeats.
 */
#include "offers/package/daily_package_controller.h"

#include "config/config_controller.h"
#include "economy/lives/lives_system_controller.h"
#include "economy/rewards/tier_reward_controller.h"
#include "engine/time/wall_clock.h"
#include "gameplay/levels/level_packs_model.h"
#include "save/player_save.h"
#include "services/analytics/analytics_manager.h"

namespace Pellmar::Offers {
namespace {

/// From the same tier, a repeated type is better than an empty slot.
std::optional<Reward> GrantSlot(const DailyPackageReward& slot, RewardTypes repeated) {
  RewardTypes useless;
  // Lives are left out of both draws while the player cannot hold more.
  if (!Gameplay::LivesSystemController::Instance()->CanGetMoreLives()) useless.push_back(RewardType::Lives_Count);
  repeated.insert(repeated.end(), useless.begin(), useless.end());

  // The seed is taken once, when the lambda is made, so both draws below share it.
  const auto grant = [&slot, seed = ApplySeed(ClockSeed)](const RewardTypes& excluded) {
    return Rewards::TierRewardController::EvaluateRandomRewardAtRange(slot.MinTierReward, slot.MaxTierReward,
                                                                      "Daily Package", excluded, seed);
  };
  const std::optional<Reward> fresh = grant(repeated);
  // The second draw lifts the ban on repeats but not the one on useless types, so it can still
  // come back empty.
  return fresh ? fresh : grant(useless);
}

}  // namespace

PELLMAR_REGISTER(DailyPackageConfigs)
PELLMAR_REGISTER(DailyPackageController)

Asset<Sprite> DailyPackageConfigs::GetRewardIcon(RewardType type) {
  return Rewards::TierRewardController::GetIcon(type, true);
}

// Zero or less once the next local day has begun. A claim on Monday is stamped Monday 00:00, so at
// 22:00 that day 2 hours are left. The cap keeps a stamp ahead of the clock from making the wait
// longer than a day.
TimeSpan DailyPackageModel::TimeUntilPackageClaim() const {
  // In local time, so the window is measured without `WallClock::TimeLeft`, to the same rule.
  return std::min(LastPackageClaimedTime.AddDays(1) - WallClock::LocalNow(), TimeSpan::FromDays(1));
}

bool DailyPackageModel::ClaimPackage(int& collected_day, TimeSpan& time_since_last_claim) {
  // Both outputs are read before the stamp and the counter change. With MaxDay 7 and Day 9 this
  // collects day 2, and the next claim day 3.
  collected_day = CurrentDay();
  time_since_last_claim = WallClock::LocalNow() - LastPackageClaimedTime;
  if (!CanClaimPackage()) return false;
  // Stamped with midnight rather than the present time, so a claim at 23:50 still lets the next
  // package come ten minutes later.
  LastPackageClaimedTime = WallClock::LocalToday();
  ++Day;
  return true;
}

// Missing entries up to the index are added empty, and an entry from the previous cycle is
// replaced.
void DailyPackageModel::SetRewards(int index, std::vector<Reward> rewards) {
  while (std::ssize(ClaimedRewards) <= index) ClaimedRewards.emplace_back();
  std::next(ClaimedRewards.begin(), index)->Rewards = std::move(rewards);
}

void DailyPackageModel::TestUnlock() {
  // Yesterday's midnight plus one day is today's midnight, which has passed, so the package is due
  // at once.
  LastPackageClaimedTime = WallClock::LocalToday().AddDays(-1);
}

const DailyPackageConfigs& DailyPackageController::Config() {
  return Pellmar::Config<DailyPackageConfigs>();
}

bool DailyPackageController::Unlocked() {
  return Gameplay::LevelPacksModel::Instance()->GetCurrentLevelNumber() >= StartLevel();
}

void DailyPackageController::Initialize() {
  if (Config().MaxDays <= 0) Log::Error("The daily package is unavailable: MaxDays must be positive");
  PlayerSave& save = *PlayerSave::Instance();
  model_ = {save.DailyPackageDay(), Config().MaxDays, save.LastGainedPackageDay(), save.DailyPackageClaimedRewards()};
  // When a package is already due, this keeps the Check below from announcing it again.
  CanClaimCache = model_.CanClaimPackage();
  OnPackageUnlocked(model_);
  OnTimerUpdate(model_);
  Initialized = true;
  Check();
}

void DailyPackageController::OnEnable() {
  Base::OnEnable();
  // Alarms ring after a clock that is set back, and this hears of one that has nothing to count down.
  Listen(WallClock::OnSetBack(), [this] { Check(); });
  Check();
}

void DailyPackageController::Check() {
  tick_.Cancel();
  if (!Initialized) return;
  // A claim dated after today, by a clock since set back, waits for tomorrow rather than for that day to come again.
  if (model_.LastPackageClaimedTime > WallClock::LocalToday()) {
    model_.LastPackageClaimedTime = WallClock::LocalToday();
    SaveData();
  }
  if (CanClaimCache) return;
  if (model_.CanClaimPackage()) UnlockedPackage();
  // Sent even on the tick that ends the wait, so listeners also see the countdown run out.
  OnTimerUpdate(model_);
  if (!CanClaimCache) tick_.Set(WallClock::NextSecondOf(TimeUntilPackageClaim()), [this] { Check(); });
}

void DailyPackageController::UnlockedPackage() {
  CanClaimCache = true;
  OnPackageUnlocked(model_);
}

std::vector<Reward> DailyPackageController::ClaimPackage() {
  int day = 0;
  TimeSpan since_last_claim;
  if (!model_.ClaimPackage(day, since_last_claim)) return {};
  std::vector<Reward> rewards = GetDailyPackageReward(day);
  // Stored before OnPackageClaimed is raised, because the popup reads the rewards back from the
  // model when it hears the event.
  model_.SetRewards(day, rewards);
  // The first number is the day of the cycle counted from 1, the second the claims made before
  // this one. For the tenth claim with MaxDay 7 they are 3 and 9.
  Analytics::AnalyticsManager::LogClaimedDailyPackage(day + 1, model_.Day - 1, since_last_claim.Days());
  SaveData();
  OnPackageClaimed(model_);
  // Must be cleared before Check, which otherwise returns without starting the new countdown.
  CanClaimCache = false;
  Check();
  return rewards;
}

std::vector<Reward> DailyPackageController::GetDailyPackageReward(int day) const {
  const DailyPackage* package = Config().GetPackage(day);
  if (package == nullptr) {
    Log::Error("No package for day {}", day);
    return {};
  }
  RewardTypes excluded = GetExcluded(day);
  std::vector<Reward> rewards;
  for (const DailyPackageReward& slot : package->Rewards) {
    const std::optional<Reward> reward = GrantSlot(slot, excluded);
    if (!reward) continue;
    rewards.push_back(*reward);
    // Later slots of the same package then avoid this type too.
    excluded.push_back(reward->RewardType);
  }
  return rewards;
}

RewardTypes DailyPackageController::GetExcluded(int day) const {
  RewardTypes types;
  // Stops before the given day, since entries from there on may still hold the previous cycle's
  // rewards. Day 0 therefore excludes nothing, and a new cycle starts with every type open.
  for (int earlier = 0; earlier < day; ++earlier) {
    for (const Reward& reward : GetClaimedRewards(earlier)) types.push_back(reward.RewardType);
  }
  return types;
}

std::vector<Reward> DailyPackageController::GetClaimedRewards(int index) const {
  // A day without an entry gives an empty list, not an error.
  const Save::RewardsData* claimed = Save::EntryAt(model_.ClaimedRewards, index);
  return claimed != nullptr ? claimed->Rewards : std::vector<Reward>();
}

void DailyPackageController::SaveData() const {
  PlayerSave& save = *PlayerSave::Instance();
  save.SetDailyPackageDay(model_.Day);
  save.SetLastGainedPackageDay(model_.LastPackageClaimedTime);
  save.SetDailyPackageClaimedRewards(model_.ClaimedRewards);
}

}  // namespace Pellmar::Offers
