#pragma once

#include "config/abstract_config.h"

namespace Pellmar {

struct GeneralSettingsConfig : AbstractConfig {
  PELLMAR_CLASS(GeneralSettingsConfig, AbstractConfig)

  bool IsSurveyActive = false;
  /// The save remembers the address that was last shown, so a new one is offered again.
  std::string SurveyURL;
  int ShowSurveyOnSession = 2;
  /// When the refill popup offers a loaded ad: 0 always, 1 only to a player who cannot pay.
  int RefillLivesMode = 0;
  /// 1 shows the intro story before the first level.
  int IntroStory = 0;

  PELLMAR_FIELDS(IsSurveyActive, SurveyURL, ShowSurveyOnSession, RefillLivesMode, IntroStory)
};

}  // namespace Pellmar
