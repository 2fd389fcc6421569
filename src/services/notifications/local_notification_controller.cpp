/*
 * Takes notifications from the permission to the schedule. TryInitialize goes ahead without a
 * question where the permission is already held; otherwise the menu chain shows the game's pop-up,
 * and its yes leads to Initialize, through the system's question if need be. From there
 * ScheduleAll replaces the general notifications, and StartSchedulers lets the features add
 * theirs. The service holds the pending requests while the save holds an id and a kind for them,
 * and cancelling by kind works by looking up pending ids in the save, so the two have to change
 * together.
 */
#include "services/notifications/local_notification_controller.h"

#include "config/config_controller.h"
#include "core/extensions/debug_extensions.h"
#include "core/extensions/string_extensions.h"
#include "engine/store/store.h"
#include "engine/time/wall_clock.h"
#include "gameplay/levels/level_packs_model.h"
#include "localization/tessiv.h"
#include "menus/home/menu_chain.h"
#include "platform/os_service.h"
#include "save/player_save.h"
#include "save/records/scheduled_notifications.h"
#include "services/notifications/local_notification_popup.h"
#include "services/online/survey_pop_up_controller.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::Services {
namespace {

using Controller = LocalNotificationController;
using Pellmar::PopUps::LocalNotificationPopup;

// From API 33 on, Android wants POST_NOTIFICATIONS granted at run time; up to 32 nothing has to be
// asked.
constexpr int LastApiWithoutPermission = 32;
constexpr const char* IconName = "ic_stat_pellmar";

const MenuChainEntry PrePrompt(MenuChainStep::NotificationPermission, Controller::CanShowPopUp,
                               [] { return Controller::Instance()->TryShowPermissionPopUp(); });

PlayerSave& Saved() {
  return *PlayerSave::Instance();
}

int LevelNumber() {
  return Gameplay::LevelPacksModel::Instance()->GetCurrentLevelNumber();
}

// None for an id without a record. No scheduler uses that kind, so cancelling by kind passes over
// such a request.
NotificationType SavedKindOf(const std::string& id) {
  const std::vector<ScheduledNotification>& records = Controller::ScheduledNotifications();
  const auto found = std::ranges::find(records, id, &ScheduledNotification::ID);
  return found != records.end() ? found->Type : NotificationType::None;
}

// The null check comes first, as callers hand over EntryOf's result unchecked. A delay of 59
// seconds is refused, 60 seconds pass, and a date in the past gives a negative delay, which is
// refused too.
bool CanSchedule(const NotificationData* entry, TimeSpan delay) {
  return entry != nullptr && NotificationService::Get().IsInitialized() && delay.TotalMinutes() >= 1;
}

std::string Describe(const NotificationRequest& request) {
  return fmt::format("Title: {}, Body: {}, ID: {}", request.Content.Title, request.Content.Body, request.Id);
}

}  // namespace

PELLMAR_REGISTER(LocalNotificationConfigs)
PELLMAR_REGISTER(LocalNotificationController)

const LocalNotificationConfigs& LocalNotificationController::Config() {
  return Pellmar::Config<LocalNotificationConfigs>();
}

// Listening starts before the service is set up; until then Reschedule drops what the events ask
// for.
void LocalNotificationController::OnEnable() {
  Listen(NotificationService::Get().OnOpened, &Self::OnNotificationOpened);
  HookSchedulers();
}

// Shared by the silent path and the pop-up. Once the service is initialized this turns false, so
// neither path sets it up a second time.
bool LocalNotificationController::CanSetUp() {
  return LevelNumber() >= Config().NotificationPermissionPopUpLevel &&
         !SurveyPopUpController::Instance()->IsPending() && !NotificationService::Get().IsInitialized();
}

void LocalNotificationController::TryInitialize() {
  Log("TryInitialize()");
  LogScheduledNotifications();
  if (!CanSetUp()) return;
  Log("Notifications may be set up");
  if (HasUserAuthorizedPermission()) Initialize();
}

// With the default interval of 5, a pop-up shown at level 6 may come again from level 11. A stored
// refusal rules it out whatever the level.
bool LocalNotificationController::CanShowPopUp() {
  return CanSetUp() && !Saved().NotificationPermissionDenied() &&
         LevelNumber() >= Saved().LastShownNotificationPopUp() + Config().NotitifcationPermissionPopUpInterval;
}

bool LocalNotificationController::TryShowPermissionPopUp() {
  if (!CanShowPopUp()) return false;
  InGameNotificationsPermissionPopUp = PopUpsManager::ShowPopUp<LocalNotificationPopup>();
  // Stored as soon as the pop-up is asked for, whatever the player does with it, so that closing
  // it without a yes also starts the interval.
  Saved().SetLastShownNotificationPopUp(LevelNumber());
  if (!InGameNotificationsPermissionPopUp) return true;
  InGameNotificationsPermissionPopUp->OnClickYes.Subscribe(this, &Self::LocalNotificationsPermissionPopUpClosed);
  SetPermissionPopupShown(true);
  return true;
}

// Runs on the yes button, not on every closing. The exchange empties the member before
// unsubscribing, so a repeated call finds null and skips that step.
void LocalNotificationController::LocalNotificationsPermissionPopUpClosed() {
  Log("LocalNotificationsPermissionPopUpClosed()");
  if (const auto popup = std::exchange(InGameNotificationsPermissionPopUp, nullptr))
    popup->OnClickYes.Unsubscribe(this);
  // With the permission held, or on an API level that needs none, the granted path runs at once
  // and the system shows no question.
  if (HasUserAuthorizedPermission()) return PermissionGranted(POST_NOTIFICATION_PERMISSION);
  OsService::Get().RequestPermission(POST_NOTIFICATION_PERMISSION, this,
                                     std::bind_front(&Self::PermissionGranted, this), PermissionDenied);
}

void LocalNotificationController::PermissionGranted(const std::string& name) {
  Log(fmt::format("PermissionGranted({})", name));
  if (name == POST_NOTIFICATION_PERMISSION) Initialize();
}

// The flag stops the pop-up but not TryInitialize, which does not read it: if the player grants
// the permission in the system settings, a later call still sets notifications up.
void LocalNotificationController::PermissionDenied(const std::string& name) {
  if (name == POST_NOTIFICATION_PERMISSION) Saved().SetNotificationPermissionDenied(true);
}

bool LocalNotificationController::HasUserAuthorizedPermission() {
  return SDKVersion() <= LastApiWithoutPermission || OsService::Get().HasPermission(POST_NOTIFICATION_PERMISSION);
}

int LocalNotificationController::SDKVersion() {
  // Negative means not asked yet; after the first call the stored level is returned.
  if (sdk_version_ < 0) sdk_version_ = OsService::Get().ApiLevel();
  return sdk_version_;
}

bool LocalNotificationController::PermissionPopupShown() {
  return Store::GetInt(LOCAL_NOTIFICATIONS_PERMISSION_POPUP_SHOWN) == 1;
}

void LocalNotificationController::SetPermissionPopupShown(bool shown) {
  Store::SetInt(LOCAL_NOTIFICATIONS_PERMISSION_POPUP_SHOWN, shown ? 1 : 0);
  Store::Save();
}

// The service comes first, because ScheduleAll and CanSchedule do nothing until it is initialized.
// Requests and records are then both emptied, so no record is left for a request that is gone.
void LocalNotificationController::Initialize() {
  NotificationService::Get().Initialize();
  NotificationService::Get().CancelAll();
  // Loops over a copy, since unscheduling changes the saved list during the loop.
  for (const ScheduledNotification& record : std::vector(Saved().ScheduledNotifications()))
    Saved().SetNotificationUnscheduled(record);
  StartRoutine(ScheduleAll());
}

// The old general notifications must be gone before the loop adds new ones: these get the same
// kind, so a cancellation still under way could take them as well.
Routine LocalNotificationController::ScheduleAll() {
  if (!NotificationService::Get().IsInitialized()) co_return;
  co_await FetchAndCancel(NotificationType::Normal);
  // An entry with Time 24 comes a day from now; one with Time 0 is dropped by CanSchedule.
  for (const NotificationData& entry : Config().NotificationsData)
    ScheduleLocalNotification(&entry, TimeSpan::FromHours(entry.Time));
  StartSchedulers();
}

/// Lasts at least a frame, by when the feature that asked for it has finished changing.
Routine LocalNotificationController::FetchAndCancel(NotificationType kind) {
  // Empty until the service has answered, then the handle of the cancelling routine. It is shared
  // so that the callback still has a valid place to write to, even if this routine has ended by
  // then.
  const auto cancelling = std::make_shared<std::optional<RoutineHandle>>();
  NotificationService::Get().GetPending(this, [=, this](const Requests& pending) {
    *cancelling = StartRoutine(kind == NotificationType::Normal ? CancelLocalNotificationsCoroutine(pending)
                                                                : CancelLocalNotificationCoroutine(pending, kind));
  });
  // Waits for both the answer and the end of the cancelling, so the caller can schedule the same
  // kind right after. The reference capture holds because the locals live in the routine's frame
  // while it is suspended.
  co_await Until([&] { return cancelling->has_value() && !cancelling->value().IsRunning(); });
}

Routine LocalNotificationController::CancelLocalNotificationsCoroutine(Requests pending) {
  if (!NotificationService::Get().IsInitialized()) co_return;
  Log("CancelLocalNotifications()");
  co_await CancelLocalNotificationCoroutine(pending, NotificationType::Normal);
  Saved().ClearAllLocalNotifications();
  Log("Cleared the saved general notifications");
}

// Takes the requests by value, because the routine may go on after the callback's own list is
// gone. The loop runs over that list and not over the saved records, so removing records on the
// way does not disturb it.
Routine LocalNotificationController::CancelLocalNotificationCoroutine(Requests pending, NotificationType kind) {
  if (!NotificationService::Get().IsInitialized()) co_return;
  for (const NotificationRequest& request : pending) {
    if (SavedKindOf(request.Id) != kind) continue;
    Log(fmt::format("Cancelled local notification: ID: {}, Title: {}", request.Id, request.Content.Title));
    NotificationService::Get().Cancel(request.Id);
    Saved().SetNotificationUnscheduled({kind, request.Id});
    LogScheduledNotifications();
  }
}

void LocalNotificationController::ScheduleLocalNotification(const NotificationData* entry, TimeSpan delay,
                                                            const Placeholders& placeholders) {
  if (!CanSchedule(entry, delay)) return;
  const NotificationContent content = ContentOf(*entry, placeholders);
  const std::string id = NotificationService::Get().Schedule(delay, content);
  Remember(*entry, id, content, fmt::format("in {:.0f} minutes", delay.TotalMinutes()));
}

// The date must be in local time, as it is measured against the local clock. The difference serves
// for the check alone; the service gets the date itself.
void LocalNotificationController::ScheduleLocalNotification(const NotificationData* entry, DateTime local_date,
                                                            const Placeholders& placeholders) {
  if (!CanSchedule(entry, local_date - WallClock::LocalNow())) return;
  const NotificationContent content = ContentOf(*entry, placeholders);
  const std::string id = NotificationService::Get().Schedule(local_date, content);
  Remember(*entry, id, content, fmt::format("at {}", local_date));
}

// Texts are looked up when scheduling, not when the notification arrives. Placeholders are
// replaced in the body alone and one after another, so a later one also applies to text that an
// earlier one put in.
NotificationContent LocalNotificationController::ContentOf(const NotificationData& entry,
                                                           const Placeholders& placeholders) {
  std::string body = Tessiv::GetLocal(entry.BodyID);
  for (const auto& [placeholder, value] : placeholders) body = StringExtensions::Replace(body, placeholder, value);
  return PrepareNotificationContent(Tessiv::GetLocal(entry.TitleID), "", std::move(body));
}

NotificationContent LocalNotificationController::PrepareNotificationContent(std::string title, std::string subtitle,
                                                                            std::string body) {
  return {std::move(title), std::move(subtitle), std::move(body), IconName, IconName};
}

// Runs after scheduling, since the service hands out the id. Without this record SavedKindOf would
// give None, and the next rescheduling of the kind would leave the old notification beside the new
// one.
void LocalNotificationController::Remember(const NotificationData& entry, const std::string& id,
                                           const NotificationContent& content, std::string_view when) const {
  Log(fmt::format("Scheduled {} {}: {} | {} | {}", id, when, content.Title, content.Subtitle, content.Body));
  Saved().SetNotificationScheduled({GetNotificationType(entry), id});
  LogScheduledNotifications();
}

// The kind follows from the title key: "NOTIFICATION_LIVES_1_TITLE" gives RefillLife. A key that
// fits no template is Normal, the kind that ScheduleAll replaces. A new feature needs a row here,
// or its notifications would be cancelled with the general ones.
NotificationType LocalNotificationController::GetNotificationType(const NotificationData& entry) {
  constexpr std::pair<bool (*)(std::string_view), NotificationType> Kinds[] = {
      {IsDailyPackageNotification, NotificationType::DailyPackage},
      {IsRefillLifeNotification, NotificationType::RefillLife},
      {IsNeighborHelpNotification, NotificationType::NeighborHelp},
      {IsGarageSaleNotification, NotificationType::Event},
      {IsShoppingRunNotification, NotificationType::ShoppingRun},
      {IsBoxTowerNotification, NotificationType::BoxTower},
      {IsBoxTowerOvertakeNotification, NotificationType::BoxTowerOvertake},
      {IsSeasonPassNotification, NotificationType::SeasonPass},
  };
  for (const auto& [is_of_kind, kind] : Kinds) {
    if (is_of_kind(entry.TitleID)) return kind;
  }
  return NotificationType::Normal;
}

// Reads digits from where the template has "{X}", then rebuilds the key from them and compares.
// For the box tower template that place is 16: "NOTIFICATION_BT_12_TITLE" gives "12" and matches,
// while "NOTIFICATION_BTO_1_TITLE" has an underscore there, so end equals start. A key that is too
// short, or ends in its digits, gives npos.
bool LocalNotificationController::IsOfKind(std::string_view key, std::string_view key_template) {
  const std::size_t start = key_template.find("{X}");
  const std::size_t end = key.find_first_not_of("0123456789", start);
  if (end == start || end == std::string_view::npos) return false;
  return key == StringExtensions::Replace(key_template, "{X}", key.substr(start, end - start));
}

const std::vector<ScheduledNotification>& LocalNotificationController::ScheduledNotifications() {
  return Saved().ScheduledNotifications();
}

void LocalNotificationController::OnNotificationOpened(const OpenedNotification& opened) const {
  if (!opened.ActionId.empty()) Log("Action ID: " + opened.ActionId);
  Log(fmt::format("Is app in foreground: {}", DebugExtensions::FlagText(opened.IsAppInForeground)));
  GameOpened(opened.Content.Body);
}

// Goes by the service's list and looks at no kind, so it also takes requests that the save has no
// record of.
void LocalNotificationController::CancelAllNotifications() {
  NotificationService::Get().GetPending(this, [this](const Requests& pending) {
    Log(fmt::format("Cancelling {} notifications", pending.size()));
    for (const NotificationRequest& request : pending) {
      NotificationService::Get().Cancel(request.Id);
      Log(Describe(request));
    }
    LogScheduledNotificationsFromService();
  });
}

void LocalNotificationController::LogScheduledNotificationsFromService() {
  NotificationService::Get().GetPending(this, [this](const Requests& pending) {
    Log(fmt::format("{} notifications are pending", pending.size()));
    for (const NotificationRequest& request : pending) Log(Describe(request));
  });
}

void LocalNotificationController::LogScheduledNotifications() const {
  std::string lines;
  for (const ScheduledNotification& record : Saved().ScheduledNotifications())
    lines += fmt::format("({0},{1})\n", record.ID, record.Type);
  Log(lines);
}

void LocalNotificationController::Log(std::string_view message) const {
  // The name before "::" is looked up among namespaces and types, so the method Log does not hide
  // the logger here.
  Log::Info("<{0}>: {1}", ClassName(), message);
}

}  // namespace Pellmar::Services
