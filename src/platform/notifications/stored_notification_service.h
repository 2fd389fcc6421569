#pragma once

#include "engine/core/routine.h"
#include "platform/notifications/notification_service.h"

namespace Pellmar::Platform {

/// The local notification service: a schedule in the store, watched while the game runs. What fell due while the game
/// was closed is delivered when the service starts.
class StoredNotificationService final : public NotificationService {
 public:
  static constexpr const char* StoreKey = "Notifications.Schedule";

  /// Empty when another service is in use.
  static Engine::Ref<StoredNotificationService> InUse() { return Engine::RefAs<StoredNotificationService>(&Get()); }

  StoredNotificationService();

  /// For the banner. Of several that are due at once, only the latest is delivered.
  Engine::Event<NotificationContent> OnDelivered;
  void Open(const NotificationContent& content) const;

  void Initialize() override;
  bool IsInitialized() const override { return watch_.IsRunning(); }
  std::string Schedule(Engine::TimeSpan delay, const NotificationContent& content) override;
  std::string Schedule(Engine::DateTime local_date, const NotificationContent& content) override;
  void GetPending(Engine::Owner owner, std::function<void(const Requests&)> answer) override;
  void Cancel(const std::string& id) override;
  void CancelAll() override;

 private:
  struct Timetable {
    std::int64_t LastId = 0;
    Requests Pending;

    PELLMAR_FIELDS(LastId, Pending)
  };

  std::string Add(Engine::DateTime due, const NotificationContent& content);
  Engine::Routine Watch();
  void DeliverDue();
  void Save() const;

  Timetable timetable_;
  Engine::RoutineHandle watch_;
};

}  // namespace Pellmar::Platform
