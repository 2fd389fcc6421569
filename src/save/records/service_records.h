/*
 * Holds the small records kept about ads, rating, notifications and devices. Each has its own
 * `Merge`, which takes only the other copy and no word on which is newer, so the rules must give a
 * sensible result in either direction.
 */
#pragma once

#include "save/records/record.h"
#include "types/rewarded_ad_type.h"

namespace Pellmar::Save {

/// The rewarded ads that were closed, by kind.
struct AdsSaveData {
  struct AdData {
    RewardedAdType Reward = RewardedAdType::None;
    int Value = 0;

    PELLMAR_FIELDS(Reward, Value)
  };

  // One entry for each kind, as long as entries are added through `GetAdData`.
  StableList<AdData> AdsData;

  /// Creates the entry when it is missing.
  AdData& GetAdData(RewardedAdType reward) { return FindOrAddEntry(AdsData, &AdData::Reward, reward); }
  int AdsWatched() const { return SumOf(AdsData, &AdData::Value); }

  // Works kind by kind, so the total can exceed both sides: counts of 3 and 1 merged with 1 and 4
  // become 3 and 4, a total of 7.
  void Merge(const AdsSaveData& other);
  // The total is derived from `AdsData` at each write and has no field of its own to keep in step.
  void WriteTotals(Data& stored) const { stored.Set("AdsWatched", AdsWatched()); }
  PELLMAR_FIELDS(AdsData)
};

/// No stored record holds one.
struct RewardedLevelsSaveData {
  int LastRewardedLevelPlayed = 0;
  int RewardedLevelPlayedTodayCount = 0;

  void Merge(const RewardedLevelsSaveData& other);
  PELLMAR_FIELDS(LastRewardedLevelPlayed, RewardedLevelPlayedTodayCount)
};

struct RateSaveData {
  bool Enabled = true;
  int LastRateMessageShown = 0;

  void Merge(const RateSaveData& other);
  PELLMAR_FIELDS(Enabled, LastRateMessageShown)
};

struct NotificationsSaveData {
  /// The level at which the permission was last asked for.
  int LastShownLevelNotification = 0;
  bool NotificationPermissionDenied = false;
  std::vector<int> NotificationsClicked;

  void SetNotificationClicked(int notification_id);
  bool GetNotificationClicked(int notification_id) const;

  void Merge(const NotificationsSaveData& other);
  PELLMAR_FIELDS(LastShownLevelNotification, NotificationPermissionDenied, NotificationsClicked)
};

struct DeviceInfoSaveData {
  std::vector<std::string> DevicesUsed;

  void SetDeviceUsed(const std::string& device_id);

  void Merge(const DeviceInfoSaveData& other);
  PELLMAR_FIELDS(DevicesUsed)
};

}  // namespace Pellmar::Save
