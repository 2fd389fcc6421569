/*
 * Shows a count or hides it by the current tab, deciding again on enabling and at each tab notice.
 */
#include "menus/overlay/bottom_bar_notification_view.h"

#include "ui/tabs/tab_controller.h"

namespace Pellmar::Menu {

PELLMAR_REGISTER(BottomBarNotificationView)

void BottomBarNotificationView::Show(int count) const {
  Count->SetNumber(count);
  Notification->SetActive(true);
}

void BottomBarNotificationView::Renew() {
  // A call while inactive can be dropped, because enabling renews it.
  if (!IsActiveAndEnabled()) return;
  TabController::Instance()->CurrentTabType() == Tab ? Hide() : Refresh();
}

void BottomBarNotificationView::OnEnable() {
  Listen(TabController::TabShowing, [this](TabType /*type*/) { Renew(); });
  Renew();
}

}  // namespace Pellmar::Menu
