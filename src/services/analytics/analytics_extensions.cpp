/*
 * Translates the game's power-up and reward types into the two analytics enums, and those into the
 * item names that events carry. The lookups keep no state and can be chained: PowerUpType::Undo
 * gives Powerups::Undo, which gives ItemTypes::UNDO.
 */
#include "services/analytics/analytics_extensions.h"

#include "services/analytics/analytics_names.h"

namespace Pellmar::Analytics {
inline namespace AnalyticsExtensions {

using namespace GameResources;

std::string GetName(Powerups powerup) {
  switch (powerup) {
    case Powerups::Magnet:
      return ItemTypes::MAGNET;
    case Powerups::Freeze:
      return ItemTypes::FREEZE;
    case Powerups::Shuffle:
      return ItemTypes::SHUFFLE;
    case Powerups::Undo:
      return ItemTypes::UNDO;
  }
  // Reached only by a value that matches no case. With no default in the switch, a compiler can
  // warn when a new enumerator is left out.
  return {};
}

std::string GetName(Boosters booster) {
  switch (booster) {
    case Boosters::ExtraTime:
      return ItemTypes::EXTRA_TIME;
    case Boosters::RemoveItems:
      return ItemTypes::REMOVE_ITEMS;
  }
  return {};
}

Powerups GetPowerup(PowerUpType type) {
  if (type == PowerUpType::Undo) return Powerups::Undo;
  if (type == PowerUpType::Magnet) return Powerups::Magnet;
  // A new power-up needs a test of its own before this fallback, or it is reported as Freeze.
  return type == PowerUpType::Shuffle ? Powerups::Shuffle : Powerups::Freeze;
}

Powerups GetPowerup(RewardType type) {
  if (type == RewardType::PowerUp_Undo) return Powerups::Undo;
  if (type == RewardType::PowerUp_Magnet) return Powerups::Magnet;
  return type == RewardType::PowerUp_Shuffle ? Powerups::Shuffle : Powerups::Freeze;
}

Boosters GetBooster(PowerUpType type) {
  return type == PowerUpType::ExtraTime ? Boosters::ExtraTime : Boosters::RemoveItems;
}

Boosters GetBooster(RewardType type) {
  return type == RewardType::PowerUp_ExtraTime ? Boosters::ExtraTime : Boosters::RemoveItems;
}

}  // namespace AnalyticsExtensions
}  // namespace Pellmar::Analytics
