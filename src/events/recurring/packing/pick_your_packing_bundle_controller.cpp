/*
 * Tracks which bundles of an event were taken and whether its popup was shown, and answers the
 * views from that. Both facts live in the event's record in the player save; a further flag in
 * memory covers the current run. Opening the popup marks both places, saves and announces it,
 * while taking a bundle has its own path that records, grants, saves and announces.
 */
#include "events/recurring/packing/pick_your_packing_bundle_controller.h"

#include "events/recurring/scheduler/event_views.h"
#include "offers/bundles/iap_controller.h"
#include "save/player_save.h"

namespace Pellmar::RecurringEvents {

PELLMAR_REGISTER(PickYourPackingBundleConfigs)
PELLMAR_REGISTER(PickYourPackingBundleReferencesConfig)
PELLMAR_REGISTER(PickYourPackingBundleAddressable)
PELLMAR_REGISTER(PickYourPackingBundleController)

StableList<Save::PickYourPackingBundleData>& PickYourPackingBundleController::GetData() const {
  return PlayerSave::Instance()->PickYourPackingBundleData();
}

Template<EventFloatingButtonView> PickYourPackingBundleController::GetFloatingButton() const {
  return Config<PickYourPackingBundleReferencesConfig>().FloatingButton;
}

Template<EventPopUpView> PickYourPackingBundleController::GetPopUp() const {
  return Config<PickYourPackingBundleReferencesConfig>().PopUp;
}

bool PickYourPackingBundleController::CheckShowStart(const std::string& id) {
  // Marked only if the popup did open, so that a refused one gets another try.
  if (!CanShowPopUp(id) || !OpenPopUp(id, false)) return false;
  MarkShown(id);
  return true;
}

// The session flag is one for all events: after event A's popup, that of event B waits for the
// next run.
bool PickYourPackingBundleController::CanShowPopUp(const std::string& id) const {
  return IsEventLive(id) && !GetPackingBundlePurchased(id) && !pop_up_shown_in_session_;
}

void PickYourPackingBundleController::ShowPopUp(const std::string& id) {
  OpenPopUp(id, false);
  MarkShown(id);
}

void PickYourPackingBundleController::MarkShown(const std::string& id) {
  pop_up_shown_in_session_ = true;
  // Despite its name the flag records that the popup was shown; bundles taken are listed in
  // `TakenBundles`.
  SetPackingBundlePurchased(id, true);
  // At once, or a game that ends before the next write would open the popup again.
  SaveData();
  OnOfferShown(id);
}

const std::vector<BundleData>& PickYourPackingBundleController::GetBundles(const std::string& id) {
  // The result is a reference, so the empty list has to outlive the call.
  static const std::vector<BundleData> NoBundles;
  const PickYourPackingBundleConfig* config = Configs().GetEventConfig(id);
  return config != nullptr ? config->Bundles : NoBundles;
}

bool PickYourPackingBundleController::GetPackingBundlePurchased(const std::string& id) const {
  const Save::PickYourPackingBundleData* record = GetEventData(id);
  return record != nullptr && record->PurchasedPackingBundle;
}

void PickYourPackingBundleController::SetPackingBundlePurchased(const std::string& id, bool purchased) {
  if (Save::PickYourPackingBundleData* record = GetEventData(id)) record->PurchasedPackingBundle = purchased;
}

bool PickYourPackingBundleController::IsBundleTaken(const std::string& id, const std::string& bundle_id) const {
  const Save::PickYourPackingBundleData* record = GetEventData(id);
  return record != nullptr && std::ranges::find(record->TakenBundles, bundle_id) != record->TakenBundles.end();
}

bool PickYourPackingBundleController::TryTakeBundle(const std::string& id, const std::string& bundle_id) {
  Save::PickYourPackingBundleData* record = GetEventData(id);
  if (record == nullptr || !IsEventLive(id) || IsBundleTaken(id, bundle_id)) return false;
  // An id the offers do not know is refused before anything is recorded.
  if (Offers::IAPController::Configs().GetIAPData(bundle_id) == nullptr) return false;
  // Recorded before the grant, so that a second take is refused from here on; the save follows
  // once both are done.
  record->TakenBundles.push_back(bundle_id);
  Offers::IAPController::Instance()->GrantBundle(bundle_id, true);
  SaveData();
  OnBundleTaken(id, bundle_id);
  return true;
}

}  // namespace Pellmar::RecurringEvents
