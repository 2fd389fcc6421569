#include "offers/offer_floating_button.h"

#include "core/time/time_extensions.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::Offers {

PELLMAR_REGISTER(OfferFloatingButton)

void OfferFloatingButton::OnCreate() {
  TabController::TabShowing.Subscribe(this, [this](TabType tab) {
    if (TabHelper::IsMainMenuTab(tab)) ShowOrHide();
  });
}

void OfferFloatingButton::ShowTimeLeft(TimeSpan time) const {
  if (IsShown()) Timer->SetTextByValue(TimeExtensions::FromTimeSpanToString2Components(time));
}

}  // namespace Pellmar::Offers
