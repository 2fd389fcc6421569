#pragma once

#include "contests/players/player_configs.h"
#include "core/scene_singleton.h"
#include "engine/time/date_time.h"
#include "save/records/contest_records.h"

namespace Pellmar::Player {

/// The pool of simulated opponents. Step k of a score always takes the same seed, so a score follows one path however
/// often it is read, and its future can be told. An opponent's `seed` is its index in the contest.
class FakePlayersController : public SceneSingleton<FakePlayersController> {
  PELLMAR_CLASS(FakePlayersController, SceneSingleton<FakePlayersController>)

 public:
  /// Makes the pool, unless the saved one has an opponent for every name.
  static void Initialize();
  static std::string GenerateUniqueFakeID(int index) { return fmt::format("#{:05}_F", index); }
  /// Null when the tag is not in the pool.
  static FakePlayerData* GetFakePlayerData(const std::string& tag);
  static PlayerData* GetPlayerData(const std::string& tag);
  /// Null when the pool is empty.
  static PlayerData* GetRandomPlayer();
  /// Distinct tags in random order; fewer only when the pool is too small.
  static std::vector<std::string> GetContestFakePlayers(int number_of_players, ContestType type, int round);

  /// The live record; null when the contest is not a current one or the tag is unknown.
  static PlayerScore* GetPlayerScore(const std::string& tag, ContestType type, const std::string& contest_id, int seed,
                                     bool update);
  /// Applies every step that has fallen due before the contest's end.
  static void UpdatePlayerScore(PlayerScore& score, ContestType type, const std::string& contest_id,
                                FakePlayerLevel level, int seed);
  /// Applies one step now.
  static void ForceUpdatePlayerScore(const std::string& tag, ContestType type, const std::string& contest_id, int seed);
  /// True when the score changed.
  static bool CycleUpdatePlayerScore(PlayerScore& score, const FakePlayerConfig& config, int seed);
  /// When the opponent will pass `current_score`; nothing when it is ahead already or will not before the end.
  static std::optional<DateTime> CheckOvertake(const std::string& tag, ContestType type, const std::string& contest_id,
                                               float current_score, int seed);
};

}  // namespace Pellmar::Player
