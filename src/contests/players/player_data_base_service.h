#pragma once

#include "save/records/contest_records.h"

namespace Pellmar::Player {

/// Where the profiles of real players are kept.
class IPlayerDataBaseService {
 public:
  virtual ~IPlayerDataBaseService() = default;

  /// Null when there is none.
  virtual PlayerData* GetPlayerData(const std::string& player_id) = 0;
  virtual PlayerData& NewPlayerData() = 0;
  /// False when no profile has that tag.
  virtual bool TryUpdatePlayerData(const std::string& player_id, const PlayerData& data) = 0;
};

/// Keeps them in the player's own save.
class LocalPlayerDataBaseService : public IPlayerDataBaseService {
 public:
  PlayerData* GetPlayerData(const std::string& player_id) override;
  PlayerData& NewPlayerData() override;
  bool TryUpdatePlayerData(const std::string& player_id, const PlayerData& data) override;
};

}  // namespace Pellmar::Player
