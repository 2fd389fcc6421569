/*
 * Merges the season pass with another copy of the save and gives `PlayerSave` its access to the
 * pass. A season's own fields change only when the cloud copy is newer.
 */
#include "save/records/season_pass_save.h"

#include "save/cloud_save_data.h"
#include "save/player_save.h"

namespace Pellmar::Save {

void SeasonPassData::Merge(const SeasonPassData& other, bool cloud_newer) {
  Base::Merge(other, cloud_newer);
  if (!cloud_newer) return;
  // Replaced, not raised to the larger: 5 keys here and 2 in a newer copy leave 2.
  Keys = other.Keys;
  FreeOfferClaimed = other.FreeOfferClaimed;
  PaidOfferClaimed = other.PaidOfferClaimed;
  Active = other.Active;
}

void SeasonPassSave::Merge(const SeasonPassSave& other, bool cloud_newer) {
  Base::Merge(other, cloud_newer);
  if (cloud_newer) SeasonPassFTUE = other.SeasonPassFTUE;
}

StableList<SeasonPassData>& PlayerSave::SeasonPassData() {
  return CloudPart<&CloudSaveData::SeasonPassData>().RecurringEventsData;
}

bool PlayerSave::SeasonPassFTUE() const {
  return CloudView().SeasonPassData.SeasonPassFTUE;
}

void PlayerSave::SetSeasonPassFTUE(bool value) {
  ChangeCloud<&CloudSaveData::SeasonPassData>().SeasonPassFTUE = value;
}

}  // namespace Pellmar::Save
