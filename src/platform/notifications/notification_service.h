#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/time/date_time.h"
#include "platform/service.h"

namespace Pellmar::Platform {

struct NotificationContent {
  std::string Title;
  std::string Subtitle;
  std::string Body;
  std::string SmallIcon;
  std::string LargeIcon;

  PELLMAR_FIELDS(Title, Subtitle, Body, SmallIcon, LargeIcon)
};

struct NotificationRequest {
  std::string Id;
  NotificationContent Content;
  /// UTC.
  Engine::DateTime Due;

  PELLMAR_FIELDS(Id, Content, Due)
};

struct OpenedNotification {
  std::string ActionId;
  bool IsAppInForeground = false;
  NotificationContent Content;
};

/// Notifications that the device shows by itself at a later time.
class NotificationService : public Service<NotificationService> {
 public:
  using Requests = std::vector<NotificationRequest>;

  static std::unique_ptr<NotificationService> CreateLocal();

  Engine::Event<OpenedNotification> OnOpened;

  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  /// These two give the new notification's id.
  virtual std::string Schedule(Engine::TimeSpan delay, const NotificationContent& content) = 0;
  virtual std::string Schedule(Engine::DateTime local_date, const NotificationContent& content) = 0;
  /// The answer may come inside the call.
  virtual void GetPending(Engine::Owner owner, std::function<void(const Requests&)> answer) = 0;
  virtual void Cancel(const std::string& id) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace Pellmar::Platform
