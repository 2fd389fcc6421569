/*
 * Checks which reminders wait in the notification service after play, claims and contests, and
 * when they are due. Most tests enter the menu with some levels won, initialize the controller,
 * find a reminder by its translated title and measure the hours left until it is due. The
 * controller also records what it schedules in the save, so some tests count the records there as
 * well. A zone, date or contest that the first schedule depends on has to be set before
 * SetUpAfter, because that call already schedules.
 */
#include "contests/shopping_run/shopping_run_controller.h"
#include "contests/system/contest_configs.h"
#include "core/extensions/string_extensions.h"
#include "economy/lives/lives_system_controller.h"
#include "engine/time/wall_clock.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/recurring/garage/garage_sale_controller.h"
#include "localization/tessiv.h"
#include "offers/neighbor/neighbor_help_controller.h"
#include "offers/package/daily_package_controller.h"
#include "platform/os_service.h"
#include "save/records/scheduled_notifications.h"
#include "services/notifications/local_notification_controller.h"
#include "support/menu_test.h"

namespace Pellmar::Testing {
namespace {

using Gameplay::LivesSystemController;
using Services::LocalNotificationController;
using Services::NotificationData;

class Notifications : public MenuTest {
 protected:
  static LocalNotificationController& Controller() { return *LocalNotificationController::Instance(); }
  static void SetUpAfter(int levels_won) {
    EnterMenu(levels_won);
    Controller().Initialize();
    RunFrames(5);
  }
  static NotificationService::Requests Pending() {
    NotificationService::Requests pending;
    // The callback fills a local variable, so the service has to answer before GetPending returns.
    NotificationService::Get().GetPending({}, [&](const auto& requests) { pending = requests; });
    return pending;
  }
  /// Those with the title of this code, as in "BT_3".
  static NotificationService::Requests Pending(const std::string& code) {
    NotificationService::Requests pending = Pending();
    const std::string title = Tessiv::GetLocal("NOTIFICATION_" + code + "_TITLE");
    std::erase_if(pending, [&](const auto& request) { return request.Content.Title != title; });
    return pending;
  }
  /// Until the only one of this code; -1 when there is none, or more.
  static double HoursUntil(const std::string& code) {
    const NotificationService::Requests pending = Pending(code);
    // A missing or doubled reminder gives -1, far from expected hours such as 14 or 19, so a check
    // of the time also checks that there is exactly one.
    return pending.size() == 1 ? (pending[0].Due - WallClock::UtcNow()).TotalHours() : -1;
  }
};

TEST_F(Notifications, TheKindFollowsTheWholeTitleKey) {
  using enum NotificationType;
  // Keys that only begin well fall back to Normal: `SP__` has no number and `SR_1_TITLE_2` goes on
  // after the title. BTO must not be taken for BT, and a number may have two digits.
  const std::pair<const char*, NotificationType> cases[] = {
      {"NOTIFICATION_DP_2_TITLE", DailyPackage}, {"NOTIFICATION_BTO_1_TITLE", BoxTowerOvertake},
      {"NOTIFICATION_BT_12_TITLE", BoxTower},    {"NOTIFICATION_GS_1_TITLE", Event},
      {"NOTIFICATION_5_TITLE", Normal},          {"NOTIFICATION_SP__TITLE", Normal},
      {"NOTIFICATION_SR_1_TITLE_2", Normal},     {"", Normal}};
  for (const auto& [key, kind] : cases)
    EXPECT_EQ(LocalNotificationController::GetNotificationType({.TitleID = key}), kind) << key;
}

TEST_F(Notifications, EveryConfiguredReminderHasItsWordsAndAKindThatFitsItsList) {
  Tessiv::Init();
  const auto& config = LocalNotificationController::Config();
  for (const auto* list : {&config.NotificationsData, &config.EventBasedNotifications}) {
    for (const NotificationData& entry : *list) {
      EXPECT_TRUE(Tessiv::IsKeyExist(entry.TitleID) && Tessiv::IsKeyExist(entry.BodyID)) << entry.TitleID;
      const NotificationType kind = LocalNotificationController::GetNotificationType(entry);
      // Compares two conditions: the general list may hold only Normal reminders, and the event
      // list none of them.
      EXPECT_EQ(kind == NotificationType::Normal, list == &config.NotificationsData) << entry.TitleID;
    }
  }
}

TEST_F(Notifications, AnOlderSystemIsSetUpWithoutAQuestionFromTheLevelOfTheQuestion) {
  struct OlderOs : LocalOsService {
    // Android asks the player for permission to notify from API level 33, so 32 is the last level
    // without a question.
    int ApiLevel() const override { return 32; }
  };
  Tessiv::Init();
  OsService::Use(std::make_unique<OlderOs>());
  // With two wins fewer than the configured level, set-up is not yet due; one win more, so the
  // level minus one, is enough.
  WinLevels(LocalNotificationController::Config().NotificationPermissionPopUpLevel - 2);
  Controller().TryInitialize();
  EXPECT_FALSE(NotificationService::Get().IsInitialized());
  WinLevels(1);
  EXPECT_TRUE(LocalNotificationController::CanShowPopUp());
  Controller().TryInitialize();
  EXPECT_TRUE(NotificationService::Get().IsInitialized());
  EXPECT_FALSE(LocalNotificationController::CanShowPopUp());
}

TEST_F(Notifications, NothingIsScheduledUnderAMinuteAwayAndSettingUpAgainLeavesNoOldRecords) {
  SetUpAfter(3);
  const std::size_t count = Pending().size();
  const NotificationData entry{.TitleID = "NOTIFICATION_BTO_1_TITLE", .BodyID = "NOTIFICATION_BTO_1_TEXT"};
  // 59 seconds, a time in the past and a null entry schedule nothing, while exactly 60 seconds
  // does, so the four calls add one request. The new one comes last, with `{X}` replaced by Ada.
  Controller().ScheduleLocalNotification(&entry, TimeSpan::FromSeconds(59));
  Controller().ScheduleLocalNotification(&entry, WallClock::LocalNow().AddDays(-1));
  Controller().ScheduleLocalNotification(nullptr, TimeSpan::FromHours(1));
  Controller().ScheduleLocalNotification(&entry, TimeSpan::FromSeconds(60), {{"{X}", "Ada"}});
  ASSERT_EQ(Pending().size(), count + 1);
  EXPECT_TRUE(Pending().back().Content.Body.starts_with("Ada has"));

  // Setting up again drops the extra reminder from the service and from the save, and does not
  // double the standing ones.
  Controller().Initialize();
  RunFrames(5);
  EXPECT_EQ(Pending().size(), count);
  EXPECT_EQ(Saved().ScheduledNotifications().size(), count);
}

TEST_F(Notifications, OneReminderFollowsTheLivesAndShowsAsABannerWhenItIsDue) {
  SetUpAfter(3);
  LivesSystemController& lives = *LivesSystemController::Instance();
  for (int lost = 0; lost < 2; ++lost) {
    lives.LoseLife();
    RunFrames(3);
    // Each lost life moves the time, and HoursUntil accepts one reminder only, so the earlier one
    // must have been replaced.
    EXPECT_NEAR(HoursUntil("LIVES_1"), lives.GetTimeUntilRefill().TotalHours(), 0.001);
  }
  lives.GainLives(2);
  RunFrames(3);
  EXPECT_TRUE(Pending("LIVES_1").empty());

  std::string opened;
  LocalNotificationController::GameOpened.Subscribe(&lives, [&](const std::string& body) { opened = body; });
  // Jumps to the moment at which the reminder titled by NOTIFICATION_1_TITLE is due; the run that
  // follows takes it off the list and shows the banner.
  WallClock::Skip(TimeSpan::FromHours(HoursUntil("1")));
  RunSeconds(1.5);
  EXPECT_TRUE(Pending("1").empty());
  Click("Banner/Banner");
  EXPECT_EQ(opened, Tessiv::GetLocal("NOTIFICATION_1_TEXT"));
}

TEST_F(Notifications, AClaimedPackageAndAClaimedHelpRemindAlsoAfterSettingUpAgain) {
  SetUpAfter(10);
  EXPECT_TRUE(Pending("DP_1").empty() && Pending("NH_1").empty());
  Offers::DailyPackageController::Instance()->ClaimPackage();
  Offers::NeighborHelpController& neighbor = *Offers::NeighborHelpController::Instance();
  neighbor.ClaimHelp();
  // The first round sees the reminders made by the claims, the second those made by the Initialize
  // that ends the first round.
  for (int round = 0; round < 2; ++round) {
    RunFrames(5);
    EXPECT_NEAR(HoursUntil("DP_2"), 14, 0.01);
    EXPECT_NEAR(HoursUntil("NH_1"), neighbor.TimeUntilHelpAvailable().TotalHours(), 0.01);
    Controller().Initialize();
  }
}

TEST_F(Notifications, TheContestsRemindByTheirDayAndTheOvertakeComesOnTimeInAnyZone) {
  using BoxTower::BoxTowerController;
  WallClock::SimulateZone(TimeSpan::FromHours(9));
  WallClock::Skip(TimeSpan::FromDays(1));
  SetUpAfter(25);
  ASSERT_EQ(BoxTowerController::ContestDay(), 1);
  EXPECT_NEAR(HoursUntil("BT_1"), 8 * 24, 0.01);
  EXPECT_NEAR(HoursUntil("BT_2"), 2 * 24, 0.01);

  ASSERT_TRUE(ShoppingRun::ShoppingRunController::ContestLive());
  EXPECT_EQ(
      std::ranges::count(Saved().ScheduledNotifications(), NotificationType::ShoppingRun, &ScheduledNotification::Type),
      1);

  std::optional<Contest::Overtake> overtake;
  for (int box = 0; box < 200 && !overtake; ++box) {
    BoxTowerController::Instance()->AddTowerHeight(1);
    overtake = BoxTowerController::TryGetOvertakeNotificationDate();
  }
  RunFrames(3);
  ASSERT_TRUE(overtake);
  // Were the overtake time taken as local, the reminder would be 9 hours off in this zone, far
  // beyond the tolerance of 0.01 hours.
  EXPECT_NEAR(HoursUntil("BTO_1"), (overtake->Time - WallClock::UtcNow()).TotalHours(), 0.01);
}

TEST_F(Notifications, AnOpenSaleRemindsAtTenTheNextMorningWithThatDaysWords) {
  WallClock::SimulateZone(TimeSpan::FromHours(3));
  WallClock::Simulate(DateTime(2027, 3, 2).AddHours(12));
  SetUpAfter(30);
  ASSERT_TRUE(RecurringEvents::GarageSale::GarageSaleController::Instance()->AnyReadyEvents());
  // Noon UTC is 15:00 in this zone. Ten the next morning is 07:00 UTC, which is 12 + 7 = 19 hours
  // ahead.
  EXPECT_NEAR(HoursUntil("GS_2"), 19, 0.01);
  EXPECT_EQ(std::ranges::count(Saved().ScheduledNotifications(), NotificationType::Event, &ScheduledNotification::Type),
            1);

  // The sale ends before the next morning.
  WallClock::Simulate(DateTime(2027, 3, 14).AddHours(12));
  Controller().ScheduleGarageSaleNotification();
  RunFrames(3);
  EXPECT_EQ(std::ranges::count(Saved().ScheduledNotifications(), NotificationType::Event, &ScheduledNotification::Type),
            0);
}

TEST_F(Notifications, TheSeasonsRemindersComeAtLocalMidnight) {
  SetUpAfter(3);
  // Each row holds today, the next first of a month and the next fifteenth. On 15 March the
  // midnight of that day has passed, so the middle moves to 15 April; from 20 December both fall
  // in the next year.
  const std::tuple<DateTime, DateTime, DateTime> cases[] = {{{2027, 3, 14}, {2027, 4, 1}, {2027, 3, 15}},
                                                            {{2027, 3, 15}, {2027, 4, 1}, {2027, 4, 15}},
                                                            {{2027, 12, 20}, {2028, 1, 1}, {2028, 1, 15}}};
  WallClock::SimulateZone(TimeSpan::FromHours(5));
  for (const auto& [today, start, middle] : cases) {
    WallClock::Simulate(today.AddHours(10));
    Controller().ScheduleSeasonPassNotification();
    RunFrames(3);
    // Local midnight in this zone is 19:00 UTC the day before, so 1 April becomes 31 March 19:00.
    EXPECT_EQ(Pending("SP_1").at(0).Due, start.AddHours(-5)) << today.ToString();
    EXPECT_EQ(Pending("SP_2").at(0).Due, middle.AddHours(-5)) << today.ToString();
  }
}

TEST_F(Notifications, TheGeneralListKeepsItsHoursAndTheShoppingRunSpeaksToThePlayersPlace) {
  using ShoppingRun::ShoppingRunController;
  SetUpAfter(25);
  for (const NotificationData& entry : LocalNotificationController::Config().NotificationsData) {
    const std::string code =
        StringExtensions::Replace(StringExtensions::Replace(entry.TitleID, "NOTIFICATION_", ""), "_TITLE", "");
    EXPECT_NEAR(HoursUntil(code), entry.Time, 0.01) << entry.TitleID;
  }

  ASSERT_TRUE(ShoppingRunController::ContestLive());
  const ShoppingRun::RoundState state = ShoppingRunController::RoundState();
  const bool behind = state == ShoppingRun::RoundState::Ongoing && ShoppingRunController::Rank() != 1;
  // Texts 3 and 5 fit a won round, 2 and 6 an ongoing one in which the player is not first, and 7
  // everything else. Either text of a pair will do.
  const std::vector<int> fitting = state == ShoppingRun::RoundState::Won ? std::vector{3, 5}
                                   : behind                              ? std::vector{2, 6}
                                                                         : std::vector{7};
  int reminders = 0;
  // SR_4 is within the loop but in no list of fitting texts, so a reminder with that text would
  // fail here.
  for (int text = 2; text <= 7; ++text) {
    const std::string code = fmt::format("SR_{}", text);
    if (Pending(code).empty()) continue;
    ++reminders;
    EXPECT_NE(std::ranges::find(fitting, text), fitting.end()) << code;
    const auto& entries = LocalNotificationController::Config().EventBasedNotifications;
    const auto entry = std::ranges::find(entries, "NOTIFICATION_" + code + "_TITLE", &NotificationData::TitleID);
    ASSERT_NE(entry, entries.end());
    EXPECT_NEAR(HoursUntil(code), entry->Time, 0.01) << code;
  }
  EXPECT_EQ(reminders, 1) << "the contest has less than two days left, so only the round is reminded of";
}

TEST_F(Notifications, ThePackageReminderNamesTheDayOfTheCycle) {
  SetUpAfter(10);
  Offers::DailyPackageController& package = *Offers::DailyPackageController::Instance();
  // Each claim is followed by a reminder for the next day of the cycle, starting with day 2, and
  // the seventh claim wraps round to day 1.
  for (const int day : {2, 3, 4, 5, 6, 7, 1}) {
    ASSERT_FALSE(package.ClaimPackage().empty()) << day;
    RunFrames(5);
    EXPECT_EQ(Pending(fmt::format("DP_{}", day)).size(), 1) << day;
    EXPECT_EQ(std::ranges::count(Saved().ScheduledNotifications(), NotificationType::DailyPackage,
                                 &ScheduledNotification::Type),
              1)
        << day;
    WallClock::Skip(package.TimeUntilPackageClaim() + TimeSpan::FromMinutes(1));
    RunFrames(2);
  }
}

TEST_F(Notifications, AWeekLongShoppingRunAlsoRemindsOfItsEndADayAhead) {
  using ShoppingRun::ShoppingRunController;
  for (Contest::ContestConfig& contest : Config<Contest::ContestConfigs>().Configs) {
    if (contest.ContestType != ContestType::ShoppingRun) continue;
    contest.ContestCycles = {{.ContestCycleID = "Week",
                              .ContestStartTimestamp = "01/03/2000 00:00:00",
                              .ContestEndTimestamp = "01/10/2000 00:00:00",
                              .ContestCycleType = Contest::ContestCycleType::Day,
                              .Cycle = 7}};
  }
  SetUpAfter(25);
  ASSERT_TRUE(ShoppingRunController::ContestLive());
  // Counts whole days only: with 100.5 hours left it is 100 / 24 = 4, and the reminder is due in 3
  // * 24 = 72 hours, which is 28.5 hours before the end.
  const int whole_days_left = static_cast<int>(ShoppingRunController::ContestTimeLeft().TotalHours()) / 24;
  ASSERT_GE(whole_days_left, 2);
  EXPECT_NEAR(HoursUntil("SR_4"), (whole_days_left - 1) * 24, 0.01);
}

}  // namespace
}  // namespace Pellmar::Testing
