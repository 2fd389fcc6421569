#pragma once

#include <optional>

#include "config/abstract_config.h"
#include "core/scene_singleton.h"
#include "engine/sprite/sprite.h"
#include "engine/time/alarm.h"
#include "engine/time/date_time.h"
#include "save/records/daily_reward_records.h"

namespace Pellmar::Offers {

/// One slot of a package: a range of tiers, as `TierRewardController` reads it.
struct DailyPackageReward {
  int MinTierReward = 0;
  int MaxTierReward = 0;

  PELLMAR_FIELDS(MinTierReward, MaxTierReward)
};

struct DailyPackage {
  std::string Name;
  std::vector<DailyPackageReward> Rewards;

  int NumberOfRewards() const { return static_cast<int>(Rewards.size()); }

  PELLMAR_FIELDS(Name, Rewards)
};

struct DailyPackageConfigs : AbstractConfig {
  PELLMAR_CLASS(DailyPackageConfigs, AbstractConfig)

  bool Enabled = false;
  int StartLevel = 0;
  int MaxDays = 0;
  std::vector<DailyPackage> DailyPackages;

  /// Null past the last.
  const DailyPackage* GetPackage(int day) const { return Save::EntryAt(DailyPackages, day); }
  static Asset<Sprite> GetRewardIcon(RewardType type);

  PELLMAR_FIELDS(Enabled, StartLevel, MaxDays, DailyPackages)
};

struct DailyPackageModel {
  /// Every package ever claimed.
  int Day = 0;
  int MaxDay = 0;
  /// A local midnight.
  DateTime LastPackageClaimedTime;
  /// What each day of the cycle gave when it was last claimed.
  StableList<Save::RewardsData> ClaimedRewards;

  /// The day of the cycle, from 0, that the next claim collects.
  int CurrentDay() const { return MaxDay > 0 ? Day % MaxDay : 0; }
  TimeSpan TimeUntilPackageClaim() const;
  bool CanClaimPackage() const { return MaxDay > 0 && TimeUntilPackageClaim() <= TimeSpan::Zero(); }
  bool ClaimPackage(int& collected_day, TimeSpan& time_since_last_claim);
  void SetRewards(int index, std::vector<Reward> rewards);
  void TestUnlock();
};

/// One package of random rewards for each local day, in a repeating cycle within which no reward type comes twice.
class DailyPackageController : public SceneSingleton<DailyPackageController> {
  PELLMAR_CLASS(DailyPackageController, SceneSingleton<DailyPackageController>)

 public:
  /// Each second of the countdown while a package is awaited, and once at start-up.
  static inline Event<DailyPackageModel> OnTimerUpdate;
  static inline Event<DailyPackageModel> OnPackageClaimed;
  /// Also once at start-up, claimable or not.
  static inline Event<DailyPackageModel> OnPackageUnlocked;

  void Initialize();
  static const DailyPackageConfigs& Config();
  const DailyPackageModel& Model() const { return model_; }

  static int StartLevel() { return Config().StartLevel; }
  static bool Unlocked();
  static bool CanShow() { return Config().Enabled && Config().MaxDays > 0 && Unlocked(); }
  /// In this run of the game.
  bool HasShownPopUp() const { return has_shown_pop_up_; }
  void Shown() { has_shown_pop_up_ = true; }

  /// The day of the cycle, from 0.
  int Day() const { return model_.CurrentDay(); }
  int TotalDays() const { return model_.Day; }
  int Max() const { return model_.MaxDay; }
  TimeSpan TimeUntilPackageClaim() const { return model_.TimeUntilPackageClaim(); }
  bool CanClaimPackage() const { return Initialized && model_.CanClaimPackage(); }

  /// Grants today's rewards and gives them; empty when there is nothing to claim.
  std::vector<Reward> ClaimPackage();
  std::vector<Reward> GetClaimedRewards(int index) const;
  static Asset<Sprite> GetRewardSprite(RewardType type) { return DailyPackageConfigs::GetRewardIcon(type); }

  void UnlockedPackage();
  void TestUnlock() {
    model_.TestUnlock();
    Check();
  }

 private:
  void OnEnable() override;
  void OnDisable() override { tick_.Cancel(); }
  /// Counts down while a package is awaited and unlocks it at the local midnight; again at the next second, and
  /// whenever the clock is set.
  void Check();
  std::vector<Reward> GetDailyPackageReward(int day) const;
  std::vector<RewardType> GetExcluded(int day) const;
  void SaveData() const;

  DailyPackageModel model_;
  bool Initialized = false;
  bool CanClaimCache = false;
  bool has_shown_pop_up_ = false;
  WallClock::Alarm tick_;
};

}  // namespace Pellmar::Offers
