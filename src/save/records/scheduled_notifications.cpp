/*
 * Adds, removes and merges the scheduled notifications of one save, matching entries by `ID`
 * except when clearing by type.
 */
#include "save/records/scheduled_notifications.h"

namespace Pellmar::Save {

void ScheduledNotificationSaveData::SetNotificationScheduled(const ScheduledNotification& notification) {
  // No check for an `ID` already present: scheduled twice, it has two entries, and unscheduling it
  // once leaves one.
  ScheduledNotifications.push_back(notification);
}

void ScheduledNotificationSaveData::SetNotificationUnscheduled(const ScheduledNotification& notification) {
  const auto found = std::ranges::find(ScheduledNotifications, notification.ID, &ScheduledNotification::ID);
  if (found != ScheduledNotifications.end()) ScheduledNotifications.erase(found);
}

void ScheduledNotificationSaveData::ClearAllLocalNotifications() {
  std::erase_if(ScheduledNotifications, [](const auto& entry) { return entry.Type == NotificationType::Normal; });
}

void ScheduledNotificationSaveData::Merge(const ScheduledNotificationSaveData& other) {
  for (const ScheduledNotification& entry : other.ScheduledNotifications) {
    // On a shared `ID` this side's entry stays, `Type` included.
    if (FindEntry(ScheduledNotifications, &ScheduledNotification::ID, entry.ID) == nullptr) {
      SetNotificationScheduled(entry);
    }
  }
}

}  // namespace Pellmar::Save
