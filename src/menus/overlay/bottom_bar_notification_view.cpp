#include "menus/overlay/bottom_bar_notification_view.h"

#include "ui/tabs/tab_controller.h"

namespace Pellmar::Menu {

PELLMAR_REGISTER(BottomBarNotificationView)

void BottomBarNotificationView::Show(int count) const {
  Count->SetNumber(count);
  Notification->SetActive(true);
}

void BottomBarNotificationView::OnUpdate() {
  TabController::Instance()->CurrentTabType() == Tab ? Hide() : Refresh();
}

}  // namespace Pellmar::Menu
