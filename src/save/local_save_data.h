#pragma once

#include "save/base_save_data.h"
#include "save/records/scheduled_notifications.h"

namespace Pellmar::Save {

/// The boosters that are chosen for the next level.
struct BoosterSaveData {
  bool ExtraTimeBooster = false;
  bool RemoveItemsBooster = false;

  void Merge(const BoosterSaveData& other);
  PELLMAR_FIELDS(ExtraTimeBooster, RemoveItemsBooster)
};

/// The settings and flags that belong to this device and are never synchronised.
struct LocalSaveData : BaseSaveData {
  PELLMAR_CLASS(LocalSaveData, BaseSaveData)

  bool Sounds = true;
  bool Haptics = true;
  bool Sfx = true;
  bool Music = true;
  bool Ambience = true;
  bool Hints = true;
  bool AutoAuthenticateSocial = true;
  bool HintsTutorialShown = false;
  /// A failed level was left without a decision.
  bool IsLevelUnfinished = false;
  Save::BoosterSaveData BoosterSaveData;
  Save::ScheduledNotificationSaveData ScheduledNotificationSaveData;

  void SetCrossPromoClicked(const std::string& bundle_id);
  bool GetCrossPromoClicked(const std::string& bundle_id) const;

  bool Merge(BaseSaveData& data) override;
  bool FixSaveVersion(BaseSaveData& data) override { return data.SaveVersion <= 0; }
  Data Stored() const override;
  std::unique_ptr<BaseSaveData> Snapshot() const override { return std::make_unique<LocalSaveData>(*this); }

 private:
  std::vector<std::string> CrossPromoClicked;

  PELLMAR_FIELDS(Sounds, Haptics, Sfx, Music, Ambience, Hints, AutoAuthenticateSocial, HintsTutorialShown,
                 IsLevelUnfinished, BoosterSaveData, ScheduledNotificationSaveData, CrossPromoClicked)
};

}  // namespace Pellmar::Save
