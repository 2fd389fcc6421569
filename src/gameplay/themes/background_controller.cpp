#include "gameplay/themes/background_controller.h"

#include "config/config_controller.h"
#include "core/coroutine_manager.h"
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
  preparing_.Stop();
  if (!ui) return;
  // Reading the items' models takes a millisecond or two, which the frame that brings the room in can ill spare.
  preparing_ = DelayedCallsManager::WaitForNextFrame(
      [current_level] {
        if (const auto levels = Gameplay::LevelController::Instance()) levels->PrepareLevel(current_level);
      },
      this);
}

}  // namespace Pellmar
