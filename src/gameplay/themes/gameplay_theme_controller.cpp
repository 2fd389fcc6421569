/*
 * Picks one theme from the config by index and passes its parts to the controllers that own the
 * views. Only the index is stored; the theme itself is looked up in the config at each question.
 * Until a load succeeds, the index matches no theme, so the theme counts as not dark and no
 * tutorial has a view.
 */
#include "gameplay/themes/gameplay_theme_controller.h"

#include "config/config_controller.h"
#include "gameplay/board/play_area.h"
#include "gameplay/goals/goal_card_tray_controller.h"
#include "gameplay/powerups/views/power_ups_bar.h"
#include "gameplay/themes/background_controller.h"
#include "gameplay/themes/gameplay_configs.h"
#include "gameplay/tray/collection_tray_controller.h"
#include "menus/overlay/menu_overlay_controller.h"

namespace Pellmar {

PELLMAR_REGISTER(GameplayConfigs)
PELLMAR_REGISTER(CountryInfoConfig)
PELLMAR_REGISTER(GameplayReferencesConfig)
PELLMAR_REGISTER(GameplayThemeController)

namespace {

// Null for an index outside the list, which includes the -1 that stands for no theme yet.
const GameplayTheme* ThemeAt(int index) {
  const std::vector<GameplayTheme>& themes = Config<GameplayReferencesConfig>().Themes;
  return index >= 0 && index < std::ssize(themes) ? &themes[index] : nullptr;
}

}  // namespace

void GameplayThemeController::Initialize() {
  LoadTheme(Config<GameplayConfigs>().Theme);
}

void GameplayThemeController::LoadTheme(int theme_index) {
  using namespace Gameplay;
  // Loading the current theme again is a no-op, so the views are not rebuilt.
  if (theme_index == loaded_index_) return;
  const GameplayTheme* theme = ThemeAt(theme_index);
  if (theme == nullptr) return Log::Error("Invalid theme index");
  // Set after the check, so a bad index leaves the old theme current, and before the hand-over, so
  // IsDark already answers for the new theme while the views are replaced.
  loaded_index_ = theme_index;
  CollectionTrayController::Instance()->LoadTheme(Template<CollectionTrayView>(theme->CollectionTrayTemplate));
  PowerUpsBarController::Instance()->LoadTheme(Template<PowerUpsBar>(theme->PowerUpsBarTemplate));
  BoundReferencesController::Instance()->LoadTheme(Template<BoundsReferencesView>(theme->BoundsReferencesTemplate));
  GoalCardTrayController::Instance()->LoadTheme(Template<GoalCardTrayView>(theme->GoalCardTrayTemplate));
  MenuOverlayController::Instance()->LoadTheme(theme->TopBarTheme);
  BackgroundController::Instance()->LoadTheme(theme->BackgroundTheme);
}

bool GameplayThemeController::IsDark() const {
  const GameplayTheme* theme = ThemeAt(loaded_index_);
  return theme != nullptr && theme->IsDark;
}

Template<> GameplayThemeController::GetGameplayFTUE(FTUEType ftue_type) const {
  const GameplayTheme* theme = ThemeAt(loaded_index_);
  if (theme == nullptr) return nullptr;
  const std::vector<GameplayFTUEThemeItem>& items = theme->GameplayFTUETheme.FTUEThemeItems;
  const auto found = std::ranges::find(items, ftue_type, &GameplayFTUEThemeItem::FTUEType);
  return found != items.end() ? found->FTUEView : nullptr;
}

}  // namespace Pellmar
