#pragma once

#include "events/recurring/packing/pick_your_packing_bundle_configs.h"
#include "events/recurring/scheduler/events_controller.h"
#include "save/records/pick_your_packing_bundle_data.h"

namespace Pellmar::RecurringEvents {

/// A live event offers a few bundles side by side. Its popup opens by itself once a run, and once an event, and each
/// bundle can be taken once in an event.
class PickYourPackingBundleController
    : public EventsController<PickYourPackingBundleController, Save::PickYourPackingBundleData,
                              PickYourPackingBundleConfigs, PickYourPackingBundleAddressable> {
  PELLMAR_CLASS(PickYourPackingBundleController, EventsController)

 public:
  /// Its popup has opened by itself.
  Event<std::string> OnOfferShown;
  Event<std::string, std::string> OnBundleTaken;

  bool IsCompleted(const std::string& /*id*/) const override { return false; }
  Template<EventFloatingButtonView> GetFloatingButton() const override;
  Template<EventPopUpView> GetPopUp() const override;
  bool CheckShowStart(const std::string& id) override;

  bool CanShowPopUp(const std::string& id) const;
  void ShowPopUp(const std::string& id);
  /// Empty without a config entry.
  static const std::vector<BundleData>& GetBundles(const std::string& id);
  bool GetPackingBundlePurchased(const std::string& id) const;
  void SetPackingBundlePurchased(const std::string& id, bool purchased);
  bool PopUpShownInSession() const { return pop_up_shown_in_session_; }

  bool IsBundleTaken(const std::string& id, const std::string& bundle_id) const;
  /// Grants the offers' bundle of that id, once in a live event; tells whether it did.
  bool TryTakeBundle(const std::string& id, const std::string& bundle_id);

 protected:
  StableList<Save::PickYourPackingBundleData>& GetData() const override;
  bool UseAddressables() const override { return false; }
  std::string AddressableLabel() const override { return "PickYourPackingBundle"; }

 private:
  void MarkShown(const std::string& id);

  bool pop_up_shown_in_session_ = false;
};

}  // namespace Pellmar::RecurringEvents
