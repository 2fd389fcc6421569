#include "config/config_controller.h"
#include "config/remote_config_controller.h"
#include "engine/core/read_ahead.h"
#include "engine/store/store.h"
#include "gameplay/themes/game_background.h"
#include "save/player_save.h"
#include "services/ads/pitchly.h"
#include "ui/loading_screen_controller.h"

namespace Pellmar {

/// The first scene: starts the outside services, so that they have answered by the time the game needs them.
class SplashController : public Component {
  PELLMAR_CLASS(SplashController, Component)

  static constexpr float SplashSeconds = 1;

  void OnStart() override {
    Nubkit::Pitchly::Init();
    LoadingScreenController::AwaitService(&Nubkit::Pitchly::isServiceInit);
    RemoteConfigController::Instance()->Initialize();
    StartRoutine(PrepareNextScreens());
    After(SplashSeconds, [] { Scenes::Load("LoadingScene"); });
  }

  /// Once the splash shows, so as not to hold back its first picture: the loading screen then finds the templates read.
  static Routine PrepareNextScreens() {
    co_await NextFrame();
    Scenes::ReadAhead();
    if (!Store::HasKey(PlayerSave::CloudKey)) PaintFirstPack();
  }

  /// A new player's first screens are the first level, on the first pack's floor, and then its room: their pictures,
  /// the largest of the launch, are painted on other threads while the splash shows.
  static void PaintFirstPack() {
    const std::vector<PackBackgroundData>& packs = Config<BackgroundReferencesConfig>().PackBackgrounds;
    if (packs.empty()) return;
    for (const BackgroundData& theme : packs.front().Themes) {
      if (theme.HasTexture()) theme.Background->Prepare();
    }
  }
};

PELLMAR_REGISTER(SplashController)

}  // namespace Pellmar
