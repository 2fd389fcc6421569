#pragma once

#include "offers/bundles/iap_controller.h"
#include "ui/buttons/corvane_button.h"

namespace Pellmar::Offers {

/// Grants one bundle; whoever shows it answers `IAPController::OnBundleGranted`.
class TakeBundleButton : public CorvaneButton {
  PELLMAR_CLASS(TakeBundleButton, CorvaneButton)

 public:
  static constexpr std::string_view MainField = "BundleID";

  std::string BundleID;

  void OnButtonClick() override;

  PELLMAR_FIELDS(BundleID)
};

}  // namespace Pellmar::Offers
