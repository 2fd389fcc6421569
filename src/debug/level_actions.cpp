// The debug panel's tools for levels.
#include "config/config_controller.h"
#include "core/coroutine_manager.h"
#include "debug/debug_action.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "gameplay/themes/gameplay_configs.h"
#include "gameplay/themes/gameplay_theme_controller.h"
#include "menus/overlay/menu_overlay_controller.h"

namespace Pellmar::Services {

using Gameplay::LevelController;
using Gameplay::LevelPacksModel;

class LevelCompleteAction : public GameDebugAction {
  PELLMAR_CLASS(LevelCompleteAction, GameDebugAction)
  void Execute() override {
    // The controller's check is repeated here, so a level is completed only from a gameplay tab,
    // whoever calls `Execute`.
    if (Enabled()) LevelController::Instance()->TestCompleteLevel();
  }
};

// Unlike the tool above, it has no tab condition: `Enabled` comes from `DebugAction` and is true
// everywhere.
class LevelFinishAction : public DebugAction {
  PELLMAR_CLASS(LevelFinishAction, DebugAction)
  void Execute() override { LevelController::Instance()->TestFinishLevel(); }
};

class CharacterCompleteAction : public MenuDebugAction {
  PELLMAR_CLASS(CharacterCompleteAction, MenuDebugAction)
  void Execute() override { LevelPacksModel::Instance()->CompleteCurrentCharacter(false); }
};

class CompleteAllLevelsAction : public MenuDebugAction {
  PELLMAR_CLASS(CompleteAllLevelsAction, MenuDebugAction)
  void Execute() override { LevelPacksModel::Instance()->SetAllLevelsCompleted(); }
};

class CompleteNineteenLevelsAction : public MenuDebugAction {
  PELLMAR_CLASS(CompleteNineteenLevelsAction, MenuDebugAction)
  void Execute() override { LevelPacksModel::Instance()->SetNineteenLevelsCompleted(); }
};

class ChangeBackgroundAction : public GameDebugAction {
  PELLMAR_CLASS(ChangeBackgroundAction, GameDebugAction)

  void Execute() override {
    // A reference into the config, so the next tap goes on from the theme set here.
    int& theme = Config<GameplayConfigs>().Theme;
    const auto current = std::ranges::find(Themes, theme);
    // Steps through `Themes` and wraps: 0 gives 1, 1 gives 2, and 2, at distance 1 from the end,
    // gives 0. A theme that is not in the list has distance 0 and also gives 0.
    theme = std::distance(current, Themes.end()) > 1 ? *std::next(current) : Themes.front();
    // The panel closes now, which would stop a routine of this button.
    CoroutineManager::StartCoroutine(Switch(theme));
  }

  // Static, with the theme passed by value, so nothing in it depends on the button after the panel
  // has closed.
  static Routine Switch(int theme) {
    GameplayThemeController::Instance()->LoadTheme(theme);
    co_await NextFrame();
    // Asked after the wait, so a level that was left in the meantime is not reloaded.
    if (LevelController::Instance()->IsGameplay()) LevelController::Instance()->ReloadLevel();
    MenuOverlayController::Instance()->Refresh();
  }

  static constexpr std::array Themes{0, 1, 2};
};

PELLMAR_REGISTER(LevelCompleteAction)
PELLMAR_REGISTER(LevelFinishAction)
PELLMAR_REGISTER(CharacterCompleteAction)
PELLMAR_REGISTER(CompleteAllLevelsAction)
PELLMAR_REGISTER(CompleteNineteenLevelsAction)
PELLMAR_REGISTER(ChangeBackgroundAction)

}  // namespace Pellmar::Services
