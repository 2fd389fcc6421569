/*
 * Turns a press of the yes button into OnClickYes, then closes the pop-up.
 */
#include "services/notifications/local_notification_popup.h"

namespace Pellmar::PopUps {

PELLMAR_REGISTER(LocalNotificationPopup)

void LocalNotificationPopup::OnEnable() {
  Base::OnEnable();
  Listen(YesButton->OnClicked, [this] {
    OnClickYes(*this);
    Close();
  });
}

}  // namespace Pellmar::PopUps
