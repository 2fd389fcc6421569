#pragma once

#include "save/records/record.h"
#include "types/notification_type.h"

namespace Pellmar::Save {

struct ScheduledNotification {
  NotificationType Type = NotificationType::None;
  /// As the notification service gave it.
  std::string ID;

  PELLMAR_FIELDS(Type, ID)
};

/// The notifications that are scheduled on this device.
struct ScheduledNotificationSaveData {
  std::vector<ScheduledNotification> ScheduledNotifications;

  void SetNotificationScheduled(const ScheduledNotification& notification);
  /// Removes the first entry with the same id.
  void SetNotificationUnscheduled(const ScheduledNotification& notification);
  /// Removes only those of type `Normal`.
  void ClearAllLocalNotifications();

  void Merge(const ScheduledNotificationSaveData& other);
  PELLMAR_FIELDS(ScheduledNotifications)
};

}  // namespace Pellmar::Save
