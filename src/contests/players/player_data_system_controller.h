#pragma once

#include "contests/players/player_configs.h"
#include "contests/players/player_data_base_service.h"
#include "core/scene_singleton.h"

namespace Pellmar::Player {

/// Edits the player's own profile, and stores nothing.
struct PlayerDataSystemModel {
  PlayerData& MyPlayerData;

  void SetPlayerName(std::string display_name) const { MyPlayerData.PlayerDisplayName = std::move(display_name); }
  void SetPlayerIcon(std::string icon_id) const { MyPlayerData.PlayerIconID = std::move(icon_id); }
  void SetPlayerFrame(std::string frame_id) const { MyPlayerData.PlayerFrameID = std::move(frame_id); }
  void SetPlayerPremium(bool premium) const { MyPlayerData.PlayerPremium = premium; }
  void SetPlayerScore(const std::string& contest_id, ContestType type, float value) const;
};

/// The player's own profile, and any contestant's by tag.
class PlayerDataSystemController : public SceneSingleton<PlayerDataSystemController> {
 public:
  /// Raised after every change of the own profile.
  Event<> OnSelfUpdate;

  /// After the contests and the opponents.
  void Initialize();
  bool Initialized() const { return initialized_; }
  PlayerData& Self() const;
  PlayerDataSystemModel Model() const { return {Self()}; }
  static bool PlayerProfileFTUE();
  static void SetPlayerProfileFTUE(bool shown);
  static int FTUELevel();

  /// Stores the own profile and tells the listeners, as each of the following does.
  void UpdatePlayerDataBase();
  void SetPlayerData(std::string name, std::string icon_id, std::string frame_id, bool premium);
  void EditPlayerName(std::string name);
  void EditPlayerIcon(std::string icon_id);
  void EditPlayerFrame(std::string frame_id);
  void EditPlayerPremium(bool premium);
  void SetPlayerScore(const std::string& contest_id, ContestType type, float value);

  bool IsSelf(const std::string& tag) const { return tag == Self().PlayerTag; }
  static bool IsFake(const std::string& tag) { return tag.ends_with('F'); }
  /// Null when there is none.
  PlayerData* GetPlayerData(const std::string& tag) const;
  /// An opponent's is brought up to date first.
  PlayerScore* GetPlayerScore(const std::string& tag, ContestType type, const std::string& contest_id, int seed) const;
  float GetPlayerScoreValue(const std::string& tag, ContestType type, const std::string& contest_id, int seed) const;
  std::string GetPlayerName(const std::string& tag) const;
  Asset<Sprite> GetPlayerIcon(const std::string& tag) const;

  static Asset<Sprite> GetIcon(const std::string& icon_id) { return Looks().GetIcon(icon_id); }
  static Asset<Sprite> GetFrame(const std::string& frame_id) { return Looks().GetFrame(frame_id); }
  static Asset<Sprite> GetPremiumFrame() { return Looks().GetPremiumFrame(); }
  static const std::vector<Asset<Sprite>>& GetAvailableIcons() { return Looks().AvailableIcons; }

 private:
  static const PlayerDataSystemReferencesConfig& Looks();

  std::unique_ptr<IPlayerDataBaseService> PlayerDataBaseService = std::make_unique<LocalPlayerDataBaseService>();
  bool initialized_ = false;
};

namespace PlayerDataHelper {
inline bool IsSelf(const std::string& tag) {
  return PlayerDataSystemController::Instance()->IsSelf(tag);
}
}  // namespace PlayerDataHelper

}  // namespace Pellmar::Player
