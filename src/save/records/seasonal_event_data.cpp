/*
 * Merges the records of seasonal events and garage sales with another copy, counts what a sale has
 * sold, and gives `PlayerSave` access to both lists.
 */
#include "save/records/seasonal_event_data.h"

#include "save/cloud_save_data.h"
#include "save/player_save.h"

namespace Pellmar::Save {

void SeasonalEventData::Merge(const SeasonalEventData& other, bool cloud_newer) {
  Base::Merge(other, cloud_newer);
  CollectedObjects = other.CollectedObjects;
  CollectedRewards = other.CollectedRewards;
  if (cloud_newer) Multiplier = other.Multiplier;
  // The longer list holds more claims; a tie keeps this one.
  if (other.ClaimedRewards.size() > ClaimedRewards.size()) ClaimedRewards = other.ClaimedRewards;
}

// Goes by the contents, not the length: a new record has nine empty entries and counts 0; with
// rewards in slots 0 and 4 it counts 2.
int GarageSaleData::NumCollectedRewards() const {
  return static_cast<int>(
      std::ranges::count_if(CollectedRewards, [](const RewardsData& slot) { return !slot.Rewards.empty(); }));
}

void GarageSaleData::Merge(const GarageSaleData& other, bool cloud_newer) {
  Base::Merge(other, cloud_newer);
  // Lamps and bought slots must come from the same side. Mixed, a purchase could be kept with its
  // price refunded, or paid for and lost.
  if (!cloud_newer) return;
  Lamps = other.Lamps;
  CollectedRewards = other.CollectedRewards;
  CollectedBonusGift = other.CollectedBonusGift;
  ShownRewards = other.ShownRewards;
}

StableList<SeasonalEventData>& PlayerSave::SeasonalEventsData() {
  return CloudPart<&CloudSaveData::SeasonalEventsSaveData>().RecurringEventsData;
}

void PlayerSave::SetSeasonalEventsData(const StableList<SeasonalEventData>& data) {
  ChangeCloud<&CloudSaveData::SeasonalEventsSaveData>().RecurringEventsData = data;
}

StableList<GarageSaleData>& PlayerSave::GarageSaleData() {
  return CloudPart<&CloudSaveData::GarageSaleData>().RecurringEventsData;
}

// `Save::` is needed here: inside `PlayerSave` the bare name finds the method above, not the type.
void PlayerSave::SetGarageSaleData(const StableList<Save::GarageSaleData>& data) {
  ChangeCloud<&CloudSaveData::GarageSaleData>().RecurringEventsData = data;
}

}  // namespace Pellmar::Save
