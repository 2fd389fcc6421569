#pragma once

#include "core/namespaces.h"
#include "engine/text/text.h"
#include "save/records/box_tower_save_data.h"

namespace Pellmar::BoxTower {

/// The tower's level and height in plain words, for testers. Set it as the controller's `View`.
class BoxTowerLevelView : public Component {
  PELLMAR_CLASS(BoxTowerLevelView, Component)

 public:
  void Refresh(const BoxTowerSaveData& tower) const {
    TowerLevelText->SetText(fmt::format("Tower Level: {}", tower.CurrentTowerLevel));
    TowerHeightText->SetText(fmt::format("Height: {} boxes", tower.CurrentHeight));
  }

 private:
  Ref<Text> TowerLevelText;
  Ref<Text> TowerHeightText;

  PELLMAR_FIELDS(TowerLevelText, TowerHeightText)
};

}  // namespace Pellmar::BoxTower
