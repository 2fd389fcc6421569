#pragma once

#include "save/records/contest_records.h"

namespace Pellmar::Contest {

/// Where contests are kept. Each query gives null when there is no such contest.
class IContestDataBaseService {
 public:
  virtual ~IContestDataBaseService() = default;

  virtual void Initialize() = 0;
  /// A running or coming contest with room for the player, who is then in it.
  virtual ContestData* GetContestData(ContestType type, const std::string& self_id) = 0;
  virtual ContestData* GetContestData(const std::string& contest_id) = 0;
  virtual void SetContestFakePlayers(const std::string& contest_id, ContestType type,
                                     std::vector<std::string> fake_players) = 0;
  /// For the type's next window; null when it has none left.
  virtual ContestData* CreateNewContest(ContestType type, const std::string& player_id,
                                        std::vector<std::string> fake_players) = 0;
};

/// Keeps them in the player's own save.
class LocalContestDataBaseService : public IContestDataBaseService {
 public:
  /// Clears out the records whose end cannot be read.
  void Initialize() override;
  ContestData* GetContestData(ContestType type, const std::string& self_id) override;
  ContestData* GetContestData(const std::string& contest_id) override;
  void SetContestFakePlayers(const std::string& contest_id, ContestType type,
                             std::vector<std::string> fake_players) override;
  ContestData* CreateNewContest(ContestType type, const std::string& player_id,
                                std::vector<std::string> fake_players) override;
};

}  // namespace Pellmar::Contest
