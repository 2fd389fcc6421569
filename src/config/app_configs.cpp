/*
 * Registers the config classes that are written wholly in their headers.
 */
#include "config/ads_config.h"
#include "config/chapter_reward_configs.h"
#include "config/debug_config.h"
#include "config/general_settings_config.h"

namespace Pellmar {

PELLMAR_REGISTER(AdsConfig)
PELLMAR_REGISTER(ChapterRewardConfigs)
PELLMAR_REGISTER(DebugConfig)
PELLMAR_REGISTER(GeneralSettingsConfig)

}  // namespace Pellmar
