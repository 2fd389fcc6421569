#include "gameplay/themes/background_controller.h"

#include "config/config_controller.h"
#include "gameplay/generator/level_generator_controller.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/themes/game_background.h"

namespace Pellmar {

PELLMAR_REGISTER(BackgroundController)

void BackgroundController::LoadTheme(const BackgroundThemeData& theme) {
  CurrentBGTheme = theme;
  const auto replace = [this](Ref<GameBackground>& background, const BackgroundTheme& source) {
    if (background) background->GetNode().Destroy();
    background = Template<GameBackground>(source.BackgroundTemplate).Instantiate(BackgroundsParent);
  };
  replace(UIBackground, theme.UIBackground);
  replace(GameplayBackground, theme.GameplayBackground);
}

void BackgroundController::Initialize(const std::string& pack_id, bool ui, int seed) {
  UIBackground->SetActive(ui);
  GameplayBackground->SetActive(!ui);
  const BackgroundTheme& theme = ui ? CurrentBGTheme.UIBackground : CurrentBGTheme.GameplayBackground;
  (ui ? UIBackground : GameplayBackground)->Initialize(pack_id, seed, theme.BackgroundThemeIndex);
  // The floor of a level and its shadow are painted as the room shows, so that the level opens without waiting for
  // them.
  if (ui) PrepareFloor(pack_id);
}

void BackgroundController::PlaceFloorAhead() {
  if (!UIBackground) return;
  const Sprite::PlacingAhead ahead;
  PrepareFloor(UIBackground->CurrentBackground);
}

void BackgroundController::PrepareFloor(const std::string& pack_id) {
  if (!GameplayBackground) return;
  GameplayBackground->Prepare(pack_id, BoxTower::LevelGeneratorController::Instance()->CurrrentSeed(),
                              CurrentBGTheme.GameplayBackground.BackgroundThemeIndex);
}

void BackgroundController::Initialize(const LevelKey& current_level, bool ui) {
  Initialize(current_level.PackID, ui, current_level.LevelID);
  if (const auto levels = Gameplay::LevelController::Instance(); ui && levels) levels->PrepareLevel(current_level);
}

}  // namespace Pellmar
