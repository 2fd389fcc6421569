/*
 * Swaps themes and room backgrounds in a running main scene and counts what the scene holds
 * afterwards. The first test plays level 2 across the swaps, and the second drives the background
 * controller directly and compares the picture paths it chose.
 */
#include <set>

#include "engine/canvas/image.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/themes/background_controller.h"
#include "gameplay/themes/game_background.h"
#include "gameplay/themes/gameplay_theme_controller.h"
#include "support/log_capture.h"
#include "support/main_scene_test.h"

namespace Pellmar::Gameplay {
namespace {

using ::testing::ElementsAre;
using Themes = Testing::MainSceneTest;

TEST_F(Themes, EachCanReplaceAnotherInMidLevelAndOneIsDark) {
  GameplayThemeController& themes = *GameplayThemeController::Instance();
  Play(2);
  for (const int index : {1, 2, 0}) {
    // An item is collected first, so each swap happens with the level under way.
    Board().TryCollectSelectable(Items().front());
    themes.LoadTheme(index);
    EXPECT_EQ(themes.IsDark(), index == 1);
    Play(2);
    EXPECT_EQ(Scenes::FindAll<ItemHolderView>().size(), 7);
    EXPECT_EQ(Scenes::FindAll<GameBackground>(Search::All).size(), 2);
  }

  const Ref<CollectionTrayView> tray = Tray().View;
  const Testing::LogCapture errors;
  // Three calls give two errors: theme 0 is still loaded from the loop above, so asking for it
  // again is silent and keeps the tray's view.
  for (const int index : {0, -1, 3}) themes.LoadTheme(index);
  EXPECT_EQ(Tray().View, tray);
  EXPECT_THAT(errors.Lines, ElementsAre("Invalid theme index", "Invalid theme index"));
}

TEST_F(Themes, EveryPackHasItsOwnRoomAndFloorAndASeedPicksTheShadow) {
  BackgroundController& backgrounds = *BackgroundController::Instance();
  std::set<std::string> pictures;
  for (const char* pack : {"Audrey", "James", "Molly", "Daniel", "Tom", "INFINITE"}) {
    for (const bool ui : {true, false}) {
      backgrounds.Initialize(pack, ui, 0);
      const std::vector<Ref<GameBackground>> shown = Scenes::FindAll<GameBackground>();
      ASSERT_THAT(shown, ElementsAre(ui ? backgrounds.UIBackground : backgrounds.GameplayBackground));
      pictures.insert(shown[0]->BackgroundMesh->Material.MainTexture.Path());
    }
  }
  // Six packs times two rooms: a picture shared by any two would make the set smaller.
  EXPECT_EQ(pictures.size(), 12);

  const auto shadow_for = [&](int seed) {
    backgrounds.Initialize("INFINITE", false, seed);
    return backgrounds.GameplayBackground->BackgroundShadowImage->Sprite.Path();
  };
  std::set<std::string> shadows;
  for (int seed = 0; seed < 10; ++seed) {
    // The same seed must repeat its shadow, while ten seeds together must reach at least two.
    EXPECT_EQ(shadow_for(seed), shadow_for(seed));
    shadows.insert(shadow_for(seed));
  }
  EXPECT_GT(shadows.size(), 1);
}

}  // namespace
}  // namespace Pellmar::Gameplay
