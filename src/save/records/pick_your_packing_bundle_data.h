#pragma once

#include "save/records/event_data.h"
#include "save/records/events_save_data.h"

namespace Pellmar::Save {

/// One occurrence of the packing-bundle offer.
struct PickYourPackingBundleData : EventData {
  PELLMAR_CLASS(PickYourPackingBundleData, EventData)

  /// Its popup has opened by itself once, so it does not again and the menu button hides.
  bool PurchasedPackingBundle = false;
  /// The bundles already taken in this occurrence; each can be taken once.
  std::vector<std::string> TakenBundles;

  void Merge(const PickYourPackingBundleData& other, bool cloud_newer);

  PELLMAR_FIELDS(PurchasedPackingBundle, TakenBundles)
};

using PickYourPackingBundleSaveData = EventsSaveData<PickYourPackingBundleData>;

}  // namespace Pellmar::Save
