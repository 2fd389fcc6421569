#pragma once

#include <string>

#include "types/power_up_type.h"
#include "types/reward.h"

namespace Pellmar::Analytics {

inline namespace AnalyticsExtensions {

/// Empty for a value that has no name.
std::string GetName(Powerups powerup);
std::string GetName(Boosters booster);
/// What is no power-up counts as `Freeze`, and what is no booster as `RemoveItems`.
Powerups GetPowerup(PowerUpType type);
Powerups GetPowerup(RewardType type);
Boosters GetBooster(PowerUpType type);
Boosters GetBooster(RewardType type);

}  // namespace AnalyticsExtensions
}  // namespace Pellmar::Analytics
