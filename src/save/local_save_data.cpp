/*
 * Merges and stores the record that stays on this device. A merge takes most settings as the other
 * record has them, but unites the tutorial flag, the chosen boosters and the clicked promotions,
 * so it can add to these and never clears them.
 */
#include "save/local_save_data.h"

#include "core/extensions/list_extensions.h"

namespace Pellmar::Save {

PELLMAR_REGISTER(LocalSaveData)

void BoosterSaveData::Merge(const BoosterSaveData& other) {
  ExtraTimeBooster |= other.ExtraTimeBooster;
  RemoveItemsBooster |= other.RemoveItemsBooster;
}

void LocalSaveData::SetCrossPromoClicked(const std::string& bundle_id) {
  ListExtensions::AddUnique(CrossPromoClicked, bundle_id);
}

bool LocalSaveData::GetCrossPromoClicked(const std::string& bundle_id) const {
  return ListExtensions::Contains(CrossPromoClicked, bundle_id);
}

bool LocalSaveData::Merge(BaseSaveData& data) {
  FixSaveVersion(data);
  // A record of another type makes this cast throw std::bad_cast before any field here has
  // changed.
  const auto& other = dynamic_cast<const LocalSaveData&>(data);
  Sounds = other.Sounds;
  Haptics = other.Haptics;
  Sfx = other.Sfx;
  Music = other.Music;
  Ambience = other.Ambience;
  Hints = other.Hints;
  AutoAuthenticateSocial = other.AutoAuthenticateSocial;
  IsLevelUnfinished = other.IsLevelUnfinished;
  // True here and false in the other record stays true.
  HintsTutorialShown |= other.HintsTutorialShown;
  BoosterSaveData.Merge(other.BoosterSaveData);
  ScheduledNotificationSaveData = other.ScheduledNotificationSaveData;
  ListExtensions::AddRangeUnique(CrossPromoClicked, other.CrossPromoClicked);
  return false;
}

Data LocalSaveData::Stored() const {
  return ToData<Object>(*this);
}

}  // namespace Pellmar::Save
