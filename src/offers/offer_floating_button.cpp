/*
 * Shows or hides a menu button by its subclass's HasOffer.
 */
#include "offers/offer_floating_button.h"

#include "ui/tabs/tab_controller.h"

namespace Pellmar::Offers {

PELLMAR_REGISTER(OfferFloatingButton)

void OfferFloatingButton::OnCreate() {
  TabController::TabShowing.Subscribe(this, [this](TabType tab) {
    if (TabHelper::IsMainMenuTab(tab)) ShowOrHide();
  });
}

void OfferFloatingButton::ShowOrHide() {
  const bool shown = HasOffer();
  shown ? Show(true) : Hide(true);
  // Comes after Show, because ShowTimeLeft ignores a hidden button and a countdown written from
  // here would be lost.
  ShownOrHidden(shown);
}

void OfferFloatingButton::ShowTimeLeft(TimeSpan time) const {
  if (IsShown()) Timer->SetTimeLeft(time);
}

}  // namespace Pellmar::Offers
