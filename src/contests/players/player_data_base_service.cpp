/*
 * Keeps profiles in the list of the save's local database, finds them by tag, and asks for a cloud
 * save when one is made or updated.
 */
#include "contests/players/player_data_base_service.h"

#include "config/config_controller.h"
#include "contests/players/player_configs.h"
#include "save/player_save.h"

namespace Pellmar::Player {
namespace {

LocalDataBase& DataBase() {
  return PlayerSave::Instance()->LocalDataBase();
}

// The number is the count of stored profiles: with 3 in the list, the new tag is #00003. Tags stay
// distinct only while no profile is taken out of the list.
std::string GenerateUniqueID() {
  return fmt::format("#{:05}", DataBase().PlayerDatas.size());
}

std::string GenerateUniqueDefaultName(const std::string& tag) {
  return Config<PlayerDataSystemConfigs>().DefaultName + tag;
}

}  // namespace

PlayerData* LocalPlayerDataBaseService::GetPlayerData(const std::string& player_id) {
  PlayerData* profile = DataBase().GetPlayerData(player_id);
  if (profile == nullptr) Log::Error("No player data with tag: {}", player_id);
  return profile;
}

PlayerData& LocalPlayerDataBaseService::NewPlayerData() {
  const auto& looks = Config<PlayerDataSystemReferencesConfig>();
  const std::string tag = GenerateUniqueID();
  PlayerSave::Instance()->SaveToCloud();
  return DataBase().PlayerDatas.emplace_back(
      PlayerData{tag, GenerateUniqueDefaultName(tag), looks.FirstIconID(), looks.DefaultFrameID()});
}

// An unknown tag is an ordinary answer here: nothing is merged or saved, and no error is logged as
// in GetPlayerData.
bool LocalPlayerDataBaseService::TryUpdatePlayerData(const std::string& player_id, const PlayerData& data) {
  PlayerData* profile = DataBase().GetPlayerData(player_id);
  if (profile == nullptr) return false;
  profile->Merge(data);
  PlayerSave::Instance()->SaveToCloud();
  return true;
}

}  // namespace Pellmar::Player
