// What the local services show of notifications and their permission.
#include "platform/notifications/stored_notification_service.h"
#include "platform/os_service.h"
#include "services/system/system_banner.h"

namespace Pellmar::Services {

/// The back key leaves the question unanswered.
class PermissionDialog : public SystemUI::SystemScreen {
  PELLMAR_CLASS(PermissionDialog, SystemUI::SystemScreen)

  void Answer(bool allow) {
    LocalOsService::InUse()->Answer(allow);
    Close();
  }

  PELLMAR_OPERATIONS(Answer)
};

// Puts the local services on screen: the OS service's question as a dialog, a delivered
// notification as a banner that opens it when tapped.
class NotificationPresenter : public Component {
  PELLMAR_CLASS(NotificationPresenter, Component)

  void OnEnable() override {
    // InUse() may give null, and then there is nothing to listen to and that half stays idle.
    if (const auto os = LocalOsService::InUse()) Listen(os->OnAsking, [this] { SystemUI::SystemCanvas::Show(Dialog); });
    if (const auto service = StoredNotificationService::InUse()) Listen(service->OnDelivered, &Self::ShowBanner);
  }

  void ShowBanner(const NotificationContent& content) const {
    // The tap comes after this call has returned, so the lambda keeps its own copy of the content;
    // a captured reference would no longer be valid.
    SystemUI::SystemBanners::Post({.Icon = IconFolder + "/" + content.LargeIcon,
                                   .Title = content.Title,
                                   .Body = content.Body,
                                   .OnTap = [content] { StoredNotificationService::InUse()->Open(content); }});
  }

  Template<PermissionDialog> Dialog;
  std::string IconFolder;

  PELLMAR_FIELDS(Dialog, IconFolder)
};

PELLMAR_REGISTER(PermissionDialog)
PELLMAR_REGISTER(NotificationPresenter)

}  // namespace Pellmar::Services
