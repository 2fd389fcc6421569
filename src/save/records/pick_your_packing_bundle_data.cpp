/*
 * Merges one occurrence of the packing-bundle offer and gives PlayerSave access to the stored list
 * of them, which sits inside the cloud save's events record.
 */
#include "save/records/pick_your_packing_bundle_data.h"

#include "save/cloud_save_data.h"
#include "save/player_save.h"

namespace Pellmar::Save {

void PickYourPackingBundleData::Merge(const PickYourPackingBundleData& other, bool cloud_newer) {
  Base::Merge(other, cloud_newer);
  // Follows the newer save in both directions, so it can return to false, unlike the base flags,
  // which a merge only turns on.
  if (cloud_newer) PurchasedPackingBundle = other.PurchasedPackingBundle;
  // A bundle taken on either device stays taken, or it could be taken twice.
  for (const std::string& taken : other.TakenBundles) {
    // The search keeps repeats out: {A, B} merged with {B, C} gives {A, B, C}.
    if (std::ranges::find(TakenBundles, taken) == TakenBundles.end()) TakenBundles.push_back(taken);
  }
}

StableList<PickYourPackingBundleData>& PlayerSave::PickYourPackingBundleData() {
  return CloudPart<&CloudSaveData::PickYourPackingBundleSaveData>().RecurringEventsData;
}

void PlayerSave::SetPickYourPackingBundleData(const StableList<Save::PickYourPackingBundleData>& data) {
  ChangeCloud<&CloudSaveData::PickYourPackingBundleSaveData>().RecurringEventsData = data;
}

}  // namespace Pellmar::Save
