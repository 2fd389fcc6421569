// The reminders that follow a feature.
#include "contests/shopping_run/shopping_run_controller.h"
#include "core/extensions/string_extensions.h"
#include "economy/lives/lives_system_controller.h"
#include "engine/time/wall_clock.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/recurring/garage/garage_sale_controller.h"
#include "gameplay/levels/level_controller.h"
#include "offers/neighbor/neighbor_help_controller.h"
#include "offers/package/daily_package_controller.h"
#include "services/notifications/local_notification_controller.h"

namespace Pellmar::Services {
namespace {

using BoxTower::BoxTowerController;
using Gameplay::LivesSystemController;
using Offers::DailyPackageController;
using Offers::NeighborHelpController;
using ShoppingRun::ShoppingRunController;

constexpr int DaysInContest = 7;
constexpr int MidSeasonDay = 15;
// Kept apart from the round's texts: ShoppingRunRoundText gives 2, 3, 5, 6 or 7, so the two
// reminders never share a text.
constexpr int ShoppingRunEndText = 4;

/// The number of the text that suits the player's place in the round.
int ShoppingRunRoundText() {
  const auto either = [](int first, int second) { return Random::Range(0, 2) == 0 ? first : second; };
  const ShoppingRun::RoundState state = ShoppingRunController::RoundState();
  if (state == ShoppingRun::RoundState::Won) return either(3, 5);
  // Behind means a round in progress with a rank other than 1. The leader gets text 7, and so does
  // a player whose round is neither won nor in progress.
  const bool behind = state == ShoppingRun::RoundState::Ongoing && ShoppingRunController::Rank() != 1;
  return behind ? either(2, 6) : 7;
}

}  // namespace

// The garage sale, the box tower's daily texts and the season pass have no event here; they are
// scheduled anew when StartSchedulers runs.
void LocalNotificationController::HookSchedulers() {
  Listen(LivesSystemController::OnLifeAdded, &Self::ScheduleRefillLifeNotification);
  Listen(LivesSystemController::OnLifeRemoved, &Self::ScheduleRefillLifeNotification);
  Listen(BoxTowerController::Instance()->OnBoxesChanged, &Self::ScheduleBoxTowerOvertakeNotification);
  Listen(ShoppingRunController::Instance()->OnRoundChanged, &Self::ScheduleShoppingRunNotification);
  Listen(Gameplay::LevelController::OnLevelComplete, &Self::ScheduleShoppingRunNotification);
  Listen(Gameplay::LevelController::OnLevelFail, &Self::ScheduleShoppingRunNotification);
  Listen(NeighborHelpController::OnHelpAvailable, &Self::ScheduleNeighborHelpNotification);
  Listen(NeighborHelpController::OnHelpUsed, &Self::ScheduleNeighborHelpNotification);
  Listen(DailyPackageController::OnPackageClaimed, &Self::ScheduleDailyPackageNotification);
  Listen(DailyPackageController::OnPackageUnlocked, &Self::ScheduleDailyPackageNotification);
}

// These routines can overlap, since each has its own kind and its own busy flag.
void LocalNotificationController::StartSchedulers() {
  ScheduleRefillLifeNotification();
  ScheduleNeighborHelpNotification(NeighborHelpController::Instance()->Model());
  ScheduleGarageSaleNotification();
  ScheduleBoxTowerNotification();
  ScheduleBoxTowerOvertakeNotification();
  ScheduleShoppingRunNotification();
  ScheduleSeasonPassNotification();
  ScheduleDailyPackageNotification();
}

// A call that finds the flag set can be dropped without loss while the first one still waits:
// schedule runs after the wait and reads the feature's state then, so it sees the later change
// too. It is taken by value to live in the routine's frame until that moment.
Routine LocalNotificationController::Reschedule(NotificationType kind, bool* busy, Action schedule) {
  if (*busy || !NotificationService::Get().IsInitialized()) co_return;
  *busy = true;
  co_await FetchAndCancel(kind);
  // The old notifications of the kind are gone by now, so a schedule that returns early leaves
  // none. The flag is cleared after this call; left set, it would drop every later call for the
  // kind.
  Guarded(schedule);
  *busy = false;
}

// Number 1 with the refill template looks for "NOTIFICATION_LIVES_1_TITLE", and the first entry
// with that title wins. The pointer leads into the config's own list, so use it at once and do not
// keep it.
const NotificationData* LocalNotificationController::EntryOf(const char* key_template, int number) const {
  const std::string key = StringExtensions::Replace(key_template, "{X}", std::to_string(number));
  Log(key);
  const std::vector<NotificationData>& entries = EventBasedNotifications();
  const auto found = std::ranges::find(entries, key, &NotificationData::TitleID);
  return found != entries.end() ? &*found : nullptr;
}

Routine LocalNotificationController::ScheduleRefillLifeNotificationCoroutine() {
  return Reschedule(NotificationType::RefillLife, &IsSchedulingRefillLives, [this] {
    const LivesSystemController& lives = *LivesSystemController::Instance();
    if (!lives.CanGetMoreLives()) return;
    // Rounded up, or a refill of exactly a minute would be too near by the frame that has passed.
    const TimeSpan delay = TimeSpan::FromSeconds(std::ceil(lives.GetTimeUntilRefill().TotalSeconds()));
    // A refill 59.98 seconds away has become 60 seconds, which just meets the minute that
    // CanSchedule asks for.
    ScheduleLocalNotification(EntryOf(REFILL_LIFE_NOTIFICATION, 1), delay);
  });
}

void LocalNotificationController::ScheduleNeighborHelpNotification(const Offers::NeighborHelpModel& model) {
  StartRoutine(ScheduleNeighborHelpNotificationCoroutine(model));
}

Routine LocalNotificationController::ScheduleNeighborHelpNotificationCoroutine(const Offers::NeighborHelpModel& model) {
  // The model is copied into the lambda, which runs at least a frame later, when the caller's
  // reference may no longer be valid.
  return Reschedule(NotificationType::NeighborHelp, &IsSchedulingNeighbourHelp, [this, model] {
    if (model.TimeUntilHelpClaim() <= TimeSpan::Zero() || !NeighborHelpController::CanShow()) return;
    // The delay is read afresh from the controller, as time has passed since the copy was made.
    ScheduleLocalNotification(EntryOf(NEIGHBOR_HELP_NOTIFICATION, 1),
                              NeighborHelpController::Instance()->Model().TimeUntilHelpClaim());
  });
}

int LocalNotificationController::DailyPackageDay() {
  // The texts are numbered one ahead of Day(): a value of 0 picks text 1.
  return DailyPackageController::Instance()->Day() + 1;
}

TimeSpan LocalNotificationController::DailyPackageNotificationDelay() {
  return DailyPackageController::Instance()->TimeUntilPackageClaim();
}

Routine LocalNotificationController::ScheduleDailyPackageNotificationCoroutine() {
  Log("ScheduleDailyPackageNotification()");
  return Reschedule(NotificationType::DailyPackage, &IsSchedulingDailyPackages, [this] {
    ScheduleLocalNotification(EntryOf(DAILY_PACKAGE_NOTIFICATION, DailyPackageDay()), DailyPackageNotificationDelay());
  });
}

Routine LocalNotificationController::ScheduleGarageSaleNotificationCoroutine() {
  return Reschedule(NotificationType::Event, &IsSchedulingEvents, [this] {
    const RecurringEvents::GarageSale::GarageSaleController& sale =
        *RecurringEvents::GarageSale::GarageSaleController::Instance();
    // All ready events share one kind, so a single cancellation covers them and the loop must
    // schedule every one again.
    for (const std::string& id : sale.ReadyEvents()) {
      // The pair holds the time and a number counted from 0, so 0 picks text 1. An event without a
      // next reminder is skipped.
      if (const auto reminder = sale.TryGetNextNotificationDate(id))
        ScheduleLocalNotification(EntryOf(GARAGE_SALE_NOTIFICATION, reminder->second + 1), reminder->first);
    }
  });
}

Routine LocalNotificationController::ScheduleBoxTowerNotificationCoroutine() {
  return Reschedule(NotificationType::BoxTower, &IsSchedulingBoxTower, [this] {
    for (int day = 1; day <= DaysInContest; ++day) {
      const int days_away = BoxTowerController::ContestDay() < day ? day : day + DaysInContest;
      ScheduleLocalNotification(EntryOf(BOX_TOWER_NOTIFICATION, day), TimeSpan::FromDays(days_away));
    }
  });
}

Routine LocalNotificationController::ScheduleOvertakeBoxTowerNotification() {
  // While the feature is locked, not even the cancelling runs.
  if (!BoxTowerController::Unlocked()) co_return;
  co_await Reschedule(NotificationType::BoxTowerOvertake, &IsSchedulingBoxTowerOvertake, [this] {
    const std::optional<Contest::Overtake> overtake = BoxTowerController::TryGetOvertakeNotificationDate();
    if (!overtake) return;
    // The date overload measures against the local clock, hence the conversion. This "{X}" stands
    // in the body and takes the player's name, unlike the one in the key, which takes a number.
    ScheduleLocalNotification(EntryOf(BOX_TOWER_OVERTAKE_NOTIFICATION, 1), overtake->Time.ToLocalTime(),
                              {{"{X}", overtake->PlayerName}});
  });
}

Routine LocalNotificationController::ScheduleShoppingRunNotificationCoroutine() {
  return Reschedule(NotificationType::ShoppingRun, &IsSchedulingShoppingRun, [this] {
    // Outside a live contest nothing is scheduled, and the reminders of the last one are already
    // cancelled.
    if (!ShoppingRunController::ContestLive()) return;
    const auto remind = [this](int text, int times) {
      // The null check cannot be left to CanSchedule here, because the entry's Time is read first.
      // With Time 24 and times 3 the reminder comes in 72 hours.
      if (const NotificationData* entry = EntryOf(SHOPPING_RUN_NOTIFICATION, text))
        ScheduleLocalNotification(entry, TimeSpan::FromHours(entry->Time) * times);
    };
    remind(ShoppingRunRoundText(), 1);
    const int days_left = ShoppingRunController::ContestTimeLeft().Days();
    // With 4 days and 6 hours left, Days() gives 4 and the factor is 3; an entry of 24 hours then
    // comes 30 hours before the end. Below 2 days the factor would be 0 or less, which gives no
    // usable delay.
    if (days_left >= 2) remind(ShoppingRunEndText, days_left - 1);
  });
}

Routine LocalNotificationController::ScheduleSeasonaPassNotificationCoroutine() {
  return Reschedule(NotificationType::SeasonPass, &IsSchedulingSeasonPass, [this] {
    const DateTime today = WallClock::UtcNow();
    const DateTime start(today.Year(), today.Month(), 1);
    const DateTime middle(today.Year(), today.Month(), MidSeasonDay);
    ScheduleLocalNotification(EntryOf(SEASON_PASS_NOTIFICATION, 1), start.AddMonths(1));
    // On the 10th this is the 15th of the same month. From the first moment of the 15th it is the
    // 15th of the next month, as today is then no longer before middle.
    ScheduleLocalNotification(EntryOf(SEASON_PASS_NOTIFICATION, 2), today < middle ? middle : middle.AddMonths(1));
  });
}

}  // namespace Pellmar::Services
