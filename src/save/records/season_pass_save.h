#pragma once

#include "save/records/event_data.h"
#include "save/records/events_save_data.h"

namespace Pellmar::Save {

/// One season of the pass.
struct SeasonPassData : EventData {
  PELLMAR_CLASS(SeasonPassData, EventData)

  int Keys = 0;
  /// One flag for each tier.
  std::vector<bool> FreeOfferClaimed;
  std::vector<bool> PaidOfferClaimed;
  /// The premium pass.
  bool Active = false;

  void Merge(const SeasonPassData& other, bool cloud_newer);

  PELLMAR_FIELDS(Keys, FreeOfferClaimed, PaidOfferClaimed, Active)
};

struct SeasonPassSave : EventsSaveData<SeasonPassData> {
  PELLMAR_CLASS(SeasonPassSave, EventsSaveData<SeasonPassData>)

  /// The popup that introduces the pass has been shown, in any season.
  bool SeasonPassFTUE = false;

  void Merge(const SeasonPassSave& other, bool cloud_newer);

  PELLMAR_FIELDS(SeasonPassFTUE)
};

}  // namespace Pellmar::Save
