#pragma once

#include <string>

#include "core/scene_singleton.h"
#include "tutorial/ftue_canvas.h"
#include "types/ftue_type.h"
#include "types/level_key.h"
#include "types/power_up_type.h"

namespace Pellmar::FTUE {

class FTUEView;

/// Watches the level and decides when its tutorials, and those of the boosters, begin and end.
class FTUEManager : public SceneSingleton<FTUEManager> {
  PELLMAR_CLASS(FTUEManager, SceneSingleton<FTUEManager>)

 public:
  /// No popup and no chapter card is in the way.
  static bool CanShowFTUE();
  static bool CanShowPowerUpsFTUE();

 private:
  void OnEnable() override;

  void GameplayStarted(const LevelKey& level);
  Routine LevelStart();
  void LevelLeft();
  void OnItemCollected(const std::string& item_id);
  void CrateCollected() { OnItemCollected("Crate"); }
  void OnItemsMatched();
  void OnPowerUpUsed(PowerUpType type);
  void OnGoalCardOut();
  void OnLevelBeginPopUp();
  void OnBoosterToggled(PowerUpType type, bool on);

  static Ref<FTUEView> ShowThemed(FTUEType type, FTUECanvasType canvas = FTUECanvasType::Overlay);
  static void ShowFirstLevel();
  static void ShowCombo();
  static bool ShowPowerUp(PowerUpType type);
  static bool ShowBooster(PowerUpType type);

  LevelKey level_;
};

}  // namespace Pellmar::FTUE
