#pragma once

#include "config/config_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "progression/meta/meta_progression_system_controller.h"
#include "support/save_test.h"

namespace Pellmar::Testing {

/// A new player's save with the game's configs, level packs and star ladder, and no scene.
class LevelTest : public SaveTest {
 protected:
  LevelTest() {
    ConfigController::Instance()->Init();
    Meta().Initialize();
    Packs().Initialize();
  }

  static Gameplay::LevelPacksModel& Packs() { return *Gameplay::LevelPacksModel::Instance(); }
  static Progression::MetaProgressionSystemController& Meta() {
    return *Progression::MetaProgressionSystemController::Instance();
  }

  /// Marks the next levels as won, each with its star and nothing else.
  static void WinLevels(int count) {
    for (int won = 0; won < count; ++won) {
      const LevelKey level = Packs().CurrentLevel();
      if (!Packs().IsFirstLevel(level) && !Packs().IsCurrentInfinite()) Meta().LevelCompleted();
      Packs().SetLevelCompleted(level);
    }
  }
};

}  // namespace Pellmar::Testing
