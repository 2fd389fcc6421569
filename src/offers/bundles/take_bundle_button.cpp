/*
 * A click grants the configured bundle, leaving the coin counters to a fly-in.
 */
#include "offers/bundles/take_bundle_button.h"

namespace Pellmar::Offers {

PELLMAR_REGISTER(TakeBundleButton)

void TakeBundleButton::OnButtonClick() {
  Base::OnButtonClick();
  IAPController::Instance()->GrantBundle(BundleID, false);
}

}  // namespace Pellmar::Offers
