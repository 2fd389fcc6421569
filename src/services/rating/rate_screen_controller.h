#pragma once

#include "config/abstract_config.h"
#include "core/scene_singleton.h"
#include "services/rating/rating_screen.h"

namespace Pellmar {

struct RateScreenConfigs : AbstractConfig {
  PELLMAR_CLASS(RateScreenConfigs, AbstractConfig)

  bool IsEnabled = true;
  /// The levels after which the screen may show.
  std::vector<int> Levels{5, 8, 11};

  PELLMAR_FIELDS(IsEnabled, Levels)
};

/// Decides when the rating screen shows, and holds the game while it does.
class RateScreenController : public SceneSingleton<RateScreenController> {
  PELLMAR_CLASS(RateScreenController, SceneSingleton<RateScreenController>)

 public:
  static const RateScreenConfigs& RateScreenConfig();

  /// Also shows it, and then calls `on_close` when it closes.
  bool CanShowRatingScreen(int level_number, Action on_close);
  void ShowScreen(Action on_close);

 private:
  void OnEnable() override { _graphicRaycaster->SetActive(false); }
  void RatingScreenOnClose();

  Ref<RatingScreen::RatingScreen> ratingScreen;
  /// The canvas that holds the screen.
  Ref<Canvas> _graphicRaycaster;
  Action onClose;

  PELLMAR_FIELDS(ratingScreen, _graphicRaycaster)
};

}  // namespace Pellmar
