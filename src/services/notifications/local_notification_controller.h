#pragma once

#include "core/scene_singleton.h"
#include "platform/notifications/notification_service.h"
#include "save/records/scheduled_notifications.h"
#include "services/notifications/local_notification_configs.h"
#include "types/notification_type.h"

namespace Pellmar::Offers {
struct NeighborHelpModel;
}  // namespace Pellmar::Offers

namespace Pellmar::PopUps {
class LocalNotificationPopup;
}  // namespace Pellmar::PopUps

namespace Pellmar::Services {

/// Asks for the permission, schedules notifications, and remembers the kind of each so that one kind can be scheduled
/// anew. The schedulers that follow the features are in notification_schedulers.cpp.
class LocalNotificationController : public SceneSingleton<LocalNotificationController> {
  PELLMAR_CLASS(LocalNotificationController, SceneSingleton<LocalNotificationController>)

 public:
  using Requests = NotificationService::Requests;
  /// What to replace in the body, and with what.
  using Placeholders = std::vector<std::pair<std::string, std::string>>;

  static constexpr const char* POST_NOTIFICATION_PERMISSION = "android.permission.POST_NOTIFICATIONS";
  static constexpr const char* LOCAL_NOTIFICATIONS_PERMISSION_POPUP_SHOWN = "LocalNotificationsPermissionPopupShown";
  static constexpr const char* DAILY_PACKAGE_NOTIFICATION = "NOTIFICATION_DP_{X}_TITLE";
  static constexpr const char* REFILL_LIFE_NOTIFICATION = "NOTIFICATION_LIVES_{X}_TITLE";
  static constexpr const char* GARAGE_SALE_NOTIFICATION = "NOTIFICATION_GS_{X}_TITLE";
  static constexpr const char* NEIGHBOR_HELP_NOTIFICATION = "NOTIFICATION_NH_{X}_TITLE";
  static constexpr const char* BOX_TOWER_NOTIFICATION = "NOTIFICATION_BT_{X}_TITLE";
  static constexpr const char* BOX_TOWER_OVERTAKE_NOTIFICATION = "NOTIFICATION_BTO_{X}_TITLE";
  static constexpr const char* SHOPPING_RUN_NOTIFICATION = "NOTIFICATION_SR_{X}_TITLE";
  static constexpr const char* SEASON_PASS_NOTIFICATION = "NOTIFICATION_SP_{X}_TITLE";

  /// With the body of the notification that the player opened.
  static inline Event<std::string> GameOpened;

  static const LocalNotificationConfigs& Config();

  // The permission.
  /// Sets notifications up if that needs no question.
  void TryInitialize();
  static bool CanShowPopUp();
  bool TryShowPermissionPopUp();
  bool HasUserAuthorizedPermission();
  int SDKVersion();
  static bool PermissionPopupShown();
  static void SetPermissionPopupShown(bool shown);
  /// Cancels all that is pending, and schedules everything anew.
  void Initialize();

  // These two pass over a null entry, and anything less than a minute away.
  void ScheduleLocalNotification(const NotificationData* entry, TimeSpan delay, const Placeholders& placeholders = {});
  void ScheduleLocalNotification(const NotificationData* entry, DateTime local_date,
                                 const Placeholders& placeholders = {});
  static NotificationContent PrepareNotificationContent(std::string title, std::string subtitle, std::string body);
  static NotificationType GetNotificationType(const NotificationData& entry);
  // Whether a title key is that of the kind: its template with a number for "{X}".
  static bool IsDailyPackageNotification(std::string_view key) { return IsOfKind(key, DAILY_PACKAGE_NOTIFICATION); }
  static bool IsRefillLifeNotification(std::string_view key) { return IsOfKind(key, REFILL_LIFE_NOTIFICATION); }
  static bool IsGarageSaleNotification(std::string_view key) { return IsOfKind(key, GARAGE_SALE_NOTIFICATION); }
  static bool IsNeighborHelpNotification(std::string_view key) { return IsOfKind(key, NEIGHBOR_HELP_NOTIFICATION); }
  static bool IsBoxTowerNotification(std::string_view key) { return IsOfKind(key, BOX_TOWER_NOTIFICATION); }
  static bool IsBoxTowerOvertakeNotification(std::string_view key) {
    return IsOfKind(key, BOX_TOWER_OVERTAKE_NOTIFICATION);
  }
  static bool IsShoppingRunNotification(std::string_view key) { return IsOfKind(key, SHOPPING_RUN_NOTIFICATION); }
  static bool IsSeasonPassNotification(std::string_view key) { return IsOfKind(key, SEASON_PASS_NOTIFICATION); }
  /// What this device has scheduled, oldest first.
  static const std::vector<ScheduledNotification>& ScheduledNotifications();
  static const std::vector<NotificationData>& EventBasedNotifications() { return Config().EventBasedNotifications; }
  Routine CancelLocalNotificationsCoroutine(Requests pending);
  Routine CancelLocalNotificationCoroutine(Requests pending, NotificationType kind);

  // Each cancels its kind and schedules it anew on the next frame; until then further calls are dropped.
  void ScheduleRefillLifeNotification() { StartRoutine(ScheduleRefillLifeNotificationCoroutine()); }
  void ScheduleGarageSaleNotification() { StartRoutine(ScheduleGarageSaleNotificationCoroutine()); }
  void ScheduleBoxTowerNotification() { StartRoutine(ScheduleBoxTowerNotificationCoroutine()); }
  void ScheduleBoxTowerOvertakeNotification() { StartRoutine(ScheduleOvertakeBoxTowerNotification()); }
  void ScheduleShoppingRunNotification() { StartRoutine(ScheduleShoppingRunNotificationCoroutine()); }
  void ScheduleNeighborHelpNotification(const Offers::NeighborHelpModel& model);
  void ScheduleDailyPackageNotification() { StartRoutine(ScheduleDailyPackageNotificationCoroutine()); }
  void ScheduleSeasonPassNotification() { StartRoutine(ScheduleSeasonaPassNotificationCoroutine()); }

  // For testers.
  void CancelAllNotifications();
  void LogScheduledNotificationsFromService();
  void LogScheduledNotifications() const;

 private:
  void OnEnable() override;

  static bool CanSetUp();
  static bool IsOfKind(std::string_view key, std::string_view key_template);
  void LocalNotificationsPermissionPopUpClosed();
  void PermissionGranted(const std::string& name);
  static void PermissionDenied(const std::string& name);
  void OnNotificationOpened(const OpenedNotification& opened) const;

  Routine ScheduleAll();
  Routine FetchAndCancel(NotificationType kind);
  static NotificationContent ContentOf(const NotificationData& entry, const Placeholders& placeholders);
  void Remember(const NotificationData& entry, const std::string& id, const NotificationContent& content,
                std::string_view when) const;

  void HookSchedulers();
  void StartSchedulers();
  Routine Reschedule(NotificationType kind, bool* busy, Action schedule);
  /// Null when the config has no such text.
  const NotificationData* EntryOf(const char* key_template, int number) const;
  static int DailyPackageDay();
  static TimeSpan DailyPackageNotificationDelay();
  Routine ScheduleRefillLifeNotificationCoroutine();
  Routine ScheduleGarageSaleNotificationCoroutine();
  Routine ScheduleBoxTowerNotificationCoroutine();
  Routine ScheduleOvertakeBoxTowerNotification();
  Routine ScheduleShoppingRunNotificationCoroutine();
  Routine ScheduleNeighborHelpNotificationCoroutine(const Offers::NeighborHelpModel& model);
  Routine ScheduleDailyPackageNotificationCoroutine();
  Routine ScheduleSeasonaPassNotificationCoroutine();

  void Log(std::string_view message) const;

  Ref<Pellmar::PopUps::LocalNotificationPopup> InGameNotificationsPermissionPopUp;
  bool IsSchedulingRefillLives = false;
  bool IsSchedulingEvents = false;
  bool IsSchedulingBoxTower = false;
  bool IsSchedulingBoxTowerOvertake = false;
  bool IsSchedulingShoppingRun = false;
  bool IsSchedulingNeighbourHelp = false;
  bool IsSchedulingDailyPackages = false;
  bool IsSchedulingSeasonPass = false;
  int sdk_version_ = -1;
};

}  // namespace Pellmar::Services
