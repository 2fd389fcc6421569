#include "config/remote_config_controller.h"
#include "engine/core/read_ahead.h"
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
    // The loading screen then finds the templates read.
    Scenes::ReadAhead();
    After(SplashSeconds, [] { Scenes::Load("LoadingScene"); });
  }
};

PELLMAR_REGISTER(SplashController)

}  // namespace Pellmar
