#include "audio/sound_data.h"
#include "config/config_controller.h"
#include "config/general_settings_config.h"
#include "config/remote_config_controller.h"
#include "engine/canvas/image.h"
#include "engine/core/read_ahead.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "gameplay/levels/character_levels_data.h"
#include "gameplay/themes/game_background.h"
#include "save/player_save.h"
#include "services/ads/pitchly.h"
#include "ui/loading_screen_controller.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar {

/// The first scene: starts the outside services, so that they have answered by the time the game needs them.
class SplashController : public Component {
  PELLMAR_CLASS(SplashController, Component)

  static constexpr float SplashSeconds = 1;
  /// From then on its picture stands still, so that a long frame does not show.
  static constexpr float StillFrom = 0.85F;

  void OnStart() override {
    Nubkit::Pitchly::Init();
    LoadingScreenController::AwaitService(&Nubkit::Pitchly::isServiceInit);
    RemoteConfigController::Instance()->Initialize();
    StartRoutine(PrepareNextScreens());
    After(StillFrom, [] { Renderer::PrepareMultisampling(); });
    After(SplashSeconds, [] { Scenes::Load("LoadingScene"); });
  }

  /// Once the splash shows, so as not to hold back its first picture: the loading screen then finds the templates read,
  /// and the main scene's first frame the files that it reads first, one a frame so that the splash moves smoothly.
  static Routine PrepareNextScreens() {
    co_await NextFrame();
    Scenes::ReadAhead();
    const bool is_new_player = !Store::HasKey(PlayerSave::CloudKey);
    if (is_new_player) PaintFirstPack();
    if (is_new_player && Config<GeneralSettingsConfig>().IntroStory == 1) {
      co_await NextFrame();
      if (const Template<PopUp> story = PopUpsManager::TemplateOf(PopUpType::IntroStoryA))
        Image::PrepareAll(story.Path());
    }
    using Gameplay::CharacterLevelPacksData;
    const auto packs =
        RefAs<CharacterLevelPacksData>(Assets::Load<AbstractConfig>(CharacterLevelPacksData::ResourcePath).get());
    for (std::size_t pack = 0; packs && pack < packs->CharacterLevelPacks.size(); ++pack) {
      co_await NextFrame();
      if (const auto levels = packs->CharacterLevelPacks[pack].Get()) levels->Pack();
    }
    using CorvaneGames::Sound::SoundData;
    for (const std::string& catalogue : Assets::List("", SoundData::Extension)) {
      co_await NextFrame();
      Assets::TryLoad<SoundData>(catalogue);
    }
  }

  /// A new player's first screens are the intro story and the first level, on the first pack's floor, and then its
  /// room: their pictures, the largest of the launch, are painted on other threads while the splash shows.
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
