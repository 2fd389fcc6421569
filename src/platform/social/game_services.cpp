/*
 * Loads the table that ties the game's names for achievements and leaderboards to their ids, and
 * searches it by name.
 */
#include "platform/social/game_services.h"

#include <algorithm>

namespace Pellmar::Platform {
namespace {

// The match is exact, and the first of equal names wins. The pointer leads into `items`, so it
// must not outlive them or a change to the vector.
const GameServicesItem* Named(const std::vector<GameServicesItem>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &GameServicesItem::Name);
  return found != items.end() ? &*found : nullptr;
}

}  // namespace

PELLMAR_ASSET_KIND(GameServicesSettings)

std::shared_ptr<GameServicesSettings> GameServicesSettings::Load(const Engine::AssetFile& file) {
  return std::make_shared<GameServicesSettings>(file.Yaml().As<GameServicesSettings>());
}

const GameServicesSettings& GameServicesSettings::Get() {
  // Static, since a reference to it is returned; without the asset each lookup finds nothing.
  static const GameServicesSettings None;
  const auto settings = Engine::Assets::Load<GameServicesSettings>("Services/GameServices");
  return settings ? *settings : None;
}

const GameServicesItem* GameServicesSettings::AchievementNamed(std::string_view name) const {
  return Named(Achievements, name);
}

const GameServicesItem* GameServicesSettings::LeaderboardNamed(std::string_view name) const {
  return Named(Leaderboards, name);
}

}  // namespace Pellmar::Platform
