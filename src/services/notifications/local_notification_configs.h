#pragma once

#include "config/abstract_config.h"

namespace Pellmar::Services {

struct NotificationData {
  /// A text key, which also tells the notification's kind.
  std::string TitleID;
  std::string SubtitleID;
  std::string BodyID;
  /// In hours.
  int Time = 0;
  bool NotificationsSound = false;

  PELLMAR_FIELDS(TitleID, SubtitleID, BodyID, Time, NotificationsSound)
};

struct LocalNotificationConfigs : AbstractConfig {
  PELLMAR_CLASS(LocalNotificationConfigs, AbstractConfig)

  int NotificationPermissionPopUpLevel = 6;
  /// Levels between two pre-prompts. Remote key: the spelling must stay.
  int NotitifcationPermissionPopUpInterval = 5;
  /// Each comes `Time` hours after notifications were set up, which happens at every launch.
  std::vector<NotificationData> NotificationsData;
  /// The texts of the reminders that follow a feature.
  std::vector<NotificationData> EventBasedNotifications;

  PELLMAR_FIELDS(NotificationPermissionPopUpLevel, NotitifcationPermissionPopUpInterval, NotificationsData,
                 EventBasedNotifications)
};

}  // namespace Pellmar::Services
