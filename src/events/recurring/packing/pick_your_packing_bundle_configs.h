#pragma once

#include "engine/sprite/sprite.h"
#include "events/recurring/scheduler/i_events_controller.h"
#include "types/reward.h"

namespace Pellmar::RecurringEvents {

/// One bundle on offer: what its card shows. What taking it grants is its bundle line in the offers' config.
struct BundleData {
  /// Not read: the popup's template names each card.
  std::string Bundle_ID_Key;
  std::vector<Reward> BundleRewards;

  PELLMAR_FIELDS(Bundle_ID_Key, BundleRewards)
};

struct PickYourPackingBundleConfig : EventConfig {
  PELLMAR_CLASS(PickYourPackingBundleConfig, EventConfig)

  /// In the order of the cards.
  std::vector<BundleData> Bundles;

  PELLMAR_FIELDS(Bundles)
};

struct PickYourPackingBundleConfigs : EventsConfigs<PickYourPackingBundleConfig> {
  PELLMAR_CLASS(PickYourPackingBundleConfigs, EventsConfigs<PickYourPackingBundleConfig>)
};

struct PickYourPackingBundleReferencesConfig : AbstractConfig {
  PELLMAR_CLASS(PickYourPackingBundleReferencesConfig, AbstractConfig)

  Template<EventPopUpView> PopUp;
  Template<EventFloatingButtonView> FloatingButton;

  PELLMAR_FIELDS(PopUp, FloatingButton)
};

/// The kind loads no looks, so nothing fills these.
class PickYourPackingBundleAddressable : public EventAddressable {
  PELLMAR_CLASS(PickYourPackingBundleAddressable, EventAddressable)

 public:
  Asset<Sprite> EventIcon;
  Asset<Sprite> EventImage;

  PELLMAR_FIELDS(EventIcon, EventImage)
};

}  // namespace Pellmar::RecurringEvents
