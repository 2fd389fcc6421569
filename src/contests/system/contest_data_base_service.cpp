/*
 * Keeps contest records in the player's save and puts players into them. A caller first asks by
 * type for a contest the player can join, and creates one from the configured window only if that
 * gives null. Real players and drawn opponents are held in separate lists, and only the real ones
 * count against the configured number of players. The pointers returned refer to the records in
 * the save itself, so a change made through them changes the save.
 */
#include "contests/system/contest_data_base_service.h"

#include "config/config_controller.h"
#include "contests/players/player_data_system_controller.h"
#include "contests/system/contest_configs.h"
#include "core/extensions/list_extensions.h"
#include "core/time/time_extensions.h"
#include "engine/time/wall_clock.h"
#include "save/player_save.h"

namespace Pellmar::Contest {
namespace {

LocalDataBase& DataBase() {
  return PlayerSave::Instance()->LocalDataBase();
}

// Only the end is compared with the clock, so a contest that has not started yet counts as current
// and can be joined early.
bool IsCurrent(const ContestData& contest) {
  const auto end = TimeExtensions::TryParseDateTime(contest.ContestEndTimestamp);
  return !contest.ContestUniqueID.empty() && end && WallClock::UtcNow() < *end;
}

// The limit is that of round 1, whatever round is being played. A type or round without a
// configuration has a limit of 0, so nobody can join.
bool HasFreeSlots(const ContestData& contest) {
  return std::ssize(contest.PlayerIDs) < Config<ContestConfigs>().GetNumberOfPlayers(contest.ContestType, 1);
}

bool TryJoinContest(ContestData& contest, const std::string& player_id) {
  if (!HasFreeSlots(contest)) return false;
  PlayerSave::Instance()->SaveToCloud();
  return ListExtensions::AddUnique(contest.PlayerIDs, player_id);
}

// The dashes are taken out of the GUID, which leaves the underscores to separate type, GUID and
// player.
std::string GenerateUniqueID(ContestType type, const std::string& player_id) {
  std::string guid = Entropy::NewGuid();
  std::erase(guid, '-');
  return fmt::format("{}_{}_{}", type, guid, player_id);
}

}  // namespace

void LocalContestDataBaseService::Initialize() {
  // An unreadable end counts as the first day of the calendar; a readable one is kept whatever its age.
  if ((WallClock::UtcNow() - DateTime::MinValue()).TotalDays() <= Config<ContestConfigs>().TimeoutDays) return;
  std::erase_if(DataBase().ContestDatas, [](const ContestData& contest) {
    return !TimeExtensions::TryParseDateTime(contest.ContestEndTimestamp);
  });
}

ContestData* LocalContestDataBaseService::GetContestData(ContestType type, const std::string& self_id) {
  for (ContestData& contest : DataBase().ContestDatas) {
    // A contest that already holds the player is passed over, so a caller who asks again gets a
    // different contest or null, not the one already joined.
    if (contest.ContestType != type || ListExtensions::Contains(contest.PlayerIDs, self_id)) continue;
    // Joining changes the record, so it comes last and is tried only on a contest that is still
    // current.
    if (IsCurrent(contest) && TryJoinContest(contest, self_id)) return &contest;
  }
  return nullptr;
}

ContestData* LocalContestDataBaseService::GetContestData(const std::string& contest_id) {
  return DataBase().GetContestData(contest_id);
}

void LocalContestDataBaseService::SetContestFakePlayers(const std::string& contest_id, ContestType type,
                                                        std::vector<std::string> fake_players) {
  ContestData* contest = GetContestData(contest_id);
  // Both lookups come before the first change, so an unknown id or an unconfigured type leaves the
  // record as it was.
  if (contest == nullptr || Config<ContestConfigs>().GetContestConfig(type) == nullptr) return;
  contest->FakePlayerIDs = std::move(fake_players);
  TryJoinContest(*contest, Player::PlayerDataSystemController::Instance()->Self().PlayerTag);
  PlayerSave::Instance()->SaveToCloud();
}

ContestData* LocalContestDataBaseService::CreateNewContest(ContestType type, const std::string& player_id,
                                                           std::vector<std::string> fake_players) {
  const DateTime now = WallClock::UtcNow();
  const ContestConfig* config = Config<ContestConfigs>().GetContestConfig(type);
  const auto window = config != nullptr ? config->TryGetNextContestCycle(now) : std::nullopt;
  // A cycle that does not repeat returns its one window even when that is long over, so the end
  // has to be checked again here.
  if (!window || window->End < now) return nullptr;

  ContestData& contest = DataBase().ContestDatas.emplace_back(ContestData{
      .ContestType = type,
      .ContestUniqueID = GenerateUniqueID(type, player_id),
      .FakePlayerIDs = std::move(fake_players),
      .ContestStartTimestamp = TimeExtensions::ToStringInvariant(window->Start),
      .ContestEndTimestamp = TimeExtensions::ToStringInvariant(window->End),
      .CycleCount = window->Count,
  });
  TryJoinContest(contest, player_id);
  PlayerSave::Instance()->SaveToCloud();
  return &contest;
}

}  // namespace Pellmar::Contest
