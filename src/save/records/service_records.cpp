/*
 * Merges small service records without asking which side is newer: numbers take the larger value,
 * flags are combined and lists are united. Merging the same copy again therefore changes nothing.
 */
#include "save/records/service_records.h"

#include "core/extensions/list_extensions.h"

namespace Pellmar::Save {

void AdsSaveData::Merge(const AdsSaveData& other) {
  // A kind missing here is created with 0 and then raised. The larger count is taken, not the sum,
  // so 5 and 7 give 7, however often they merge.
  for (const AdData& ad : other.AdsData) TakeLarger(GetAdData(ad.Reward).Value, ad.Value);
}

void RewardedLevelsSaveData::Merge(const RewardedLevelsSaveData& other) {
  TakeLarger(LastRewardedLevelPlayed, other.LastRewardedLevelPlayed);
  TakeLarger(RewardedLevelPlayedTodayCount, other.RewardedLevelPlayedTodayCount);
}

void RateSaveData::Merge(const RateSaveData& other) {
  // Off on either side means off after the merge; a merge cannot turn it on again.
  Enabled &= other.Enabled;
  TakeLarger(LastRateMessageShown, other.LastRateMessageShown);
}

void NotificationsSaveData::SetNotificationClicked(int notification_id) {
  ListExtensions::AddUnique(NotificationsClicked, notification_id);
}

bool NotificationsSaveData::GetNotificationClicked(int notification_id) const {
  return ListExtensions::Contains(NotificationsClicked, notification_id);
}

void NotificationsSaveData::Merge(const NotificationsSaveData& other) {
  ListExtensions::AddRangeUnique(NotificationsClicked, other.NotificationsClicked);
  NotificationPermissionDenied |= other.NotificationPermissionDenied;
  TakeLarger(LastShownLevelNotification, other.LastShownLevelNotification);
}

void DeviceInfoSaveData::SetDeviceUsed(const std::string& device_id) {
  ListExtensions::AddUnique(DevicesUsed, device_id);
}

void DeviceInfoSaveData::Merge(const DeviceInfoSaveData& other) {
  ListExtensions::AddRangeUnique(DevicesUsed, other.DevicesUsed);
}

}  // namespace Pellmar::Save
