/*
 * Keeps a list of notifications in the store and hands them over once their time has come. Both
 * forms of Schedule end in Add with a UTC time, and each change to the list is saved at once. The
 * list is read on construction, so it can be changed before Initialize, but nothing is delivered
 * until that starts the watch.
 */
#include "platform/notifications/stored_notification_service.h"

#include <algorithm>

#include "engine/time/wall_clock.h"
#include "platform/stored_record.h"

namespace Pellmar::Platform {
namespace {

namespace WallClock = Engine::WallClock;

constexpr float WatchSeconds = 0.5F;

}  // namespace

std::unique_ptr<NotificationService> NotificationService::CreateLocal() {
  return std::make_unique<StoredNotificationService>();
}

StoredNotificationService::StoredNotificationService() : timetable_(ReadStoredRecord<Timetable>(StoreKey)) {}

void StoredNotificationService::Initialize() {
  // A second call must not start a second watch.
  if (!IsInitialized()) watch_ = Engine::Routines::Start(Watch(), this);
}

std::string StoredNotificationService::Schedule(Engine::TimeSpan delay, const NotificationContent& content) {
  return Add(WallClock::UtcNow() + delay, content);
}

std::string StoredNotificationService::Schedule(Engine::DateTime local_date, const NotificationContent& content) {
  return Add(local_date.ToUniversalTime(), content);
}

std::string StoredNotificationService::Add(Engine::DateTime due, const NotificationContent& content) {
  // The counter is saved with the list and outlives CancelAll, so an id is not given twice: after
  // "1" and "2" are cancelled, the next is "3".
  timetable_.Pending.push_back({std::to_string(++timetable_.LastId), content, due});
  Save();
  return timetable_.Pending.back().Id;
}

void StoredNotificationService::GetPending(Engine::Owner /*owner*/, std::function<void(const Requests&)> answer) {
  // A copy, since the caller cancels while it reads.
  answer(Requests(timetable_.Pending));
}

void StoredNotificationService::Cancel(const std::string& id) {
  std::erase_if(timetable_.Pending, [&](const NotificationRequest& request) { return request.Id == id; });
  Save();
}

void StoredNotificationService::CancelAll() {
  timetable_.Pending.clear();
  Save();
}

void StoredNotificationService::Open(const NotificationContent& content) const {
  OnOpened({.ActionId = "", .IsAppInForeground = true, .Content = content});
}

Engine::Routine StoredNotificationService::Watch() {
  while (true) {
    // Checked before the first wait, so overdue notifications are not held back by it.
    DeliverDue();
    co_await Engine::RealSeconds(WatchSeconds);
  }
}

void StoredNotificationService::DeliverDue() {
  // One reading of the clock serves both passes below. With two, a request falling due in between
  // would be erased without having been copied.
  const auto is_due = [now = WallClock::UtcNow()](const NotificationRequest& request) { return request.Due <= now; };
  Requests due;
  std::ranges::copy_if(timetable_.Pending, std::back_inserter(due), is_due);
  if (due.empty()) return;
  std::erase_if(timetable_.Pending, is_due);
  // Removed and saved before the event, so a handler that schedules or cancels works on the new
  // list.
  Save();
  OnDelivered(std::ranges::max_element(due, {}, &NotificationRequest::Due)->Content);
}

void StoredNotificationService::Save() const {
  SaveStoredRecord(StoreKey, timetable_);
}

}  // namespace Pellmar::Platform
