/*
 * Runs the player's side of timed contests: which one is current, what state it is in, who ranks
 * where and what a place earns. Two records work together. The player's save record holds the
 * current id, dates and dismissal for each type, and the database service holds the contest with
 * its contestants; Enter copies from the second to the first. State is never stored but worked out
 * from the saved dates and the clock at each call. Initialize has to run before any method that
 * uses the service, which is null until then.
 */
#include "contests/system/contests_system_controller.h"

#include "config/config_controller.h"
#include "contests/players/fake_players_controller.h"
#include "contests/players/player_data_system_controller.h"
#include "core/extensions/seeded_random.h"
#include "core/time/time_extensions.h"
#include "economy/rewards/tier_reward_controller.h"
#include "engine/time/wall_clock.h"
#include "save/player_save.h"

namespace Pellmar::Contest {
namespace {

using Player::FakePlayersController;
using Player::PlayerDataSystemController;

// The dates are written as text and parsed again for every state check, so whatever this pattern
// produces has to be readable by TryParseDateTime.
constexpr std::string_view TodayContestPattern = "M/d/yyyy h:mm:ss tt";
constexpr double TestEndSecondsAgo = 60;

const std::string& OwnTag() {
  return PlayerDataSystemController::Instance()->Self().PlayerTag;
}

// Asks for the full configured number, the real player's place included. Opponents later cuts the
// list down to the places that are really free.
std::vector<std::string> DrawOpponents(ContestType type, int round) {
  return FakePlayersController::GetContestFakePlayers(Config<ContestConfigs>().GetNumberOfPlayers(type, round), type,
                                                      round);
}

void Enter(ContestSaveData& record, const ContestData& contest) {
  record.CurrentContestID = contest.ContestUniqueID;
  record.CurrentContestStartTimestamp = contest.ContestStartTimestamp;
  record.CurrentContestEndTimestamp = contest.ContestEndTimestamp;
  // A flag left over from the previous contest would make the new one stop being current the
  // moment it ended, before its result was shown.
  record.Dismissed = false;
  record.CycleCount = contest.CycleCount;
}

}  // namespace

PELLMAR_REGISTER(ContestsSystemController)

ContestSaveData* ContestsSystemModel::GetContestData(ContestType type) const {
  return FindEntry(save_->ContestSaveDatas, &ContestSaveData::ContestType, type);
}

// An empty id is turned away first, because it would otherwise match a record that has not entered
// any contest.
ContestSaveData* ContestsSystemModel::GetContestData(const std::string& contest_id) const {
  return contest_id.empty() ? nullptr
                            : FindEntry(save_->ContestSaveDatas, &ContestSaveData::CurrentContestID, contest_id);
}

void ContestsSystemController::Initialize() {
  ContestDataBaseService = std::make_unique<LocalContestDataBaseService>();
  ContestDataBaseService->Initialize();
}

ContestsSystemModel ContestsSystemController::Model() {
  return ContestsSystemModel(PlayerSave::Instance()->ContestsSaveData());
}

// Changes the record only when its contest is no longer current. If no contest can be joined or
// created, the record keeps its old contest, and the second check then gives an empty id.
std::string ContestsSystemController::GetCurrentContest(ContestType type) {
  ContestSaveData& record = GetContestSaveData(type);
  if (!IsCurrent(record)) {
    if (const ContestData* contest = JoinOrCreate(type)) Enter(record, *contest);
  }
  return IsCurrent(record) ? record.CurrentContestID : "";
}

void ContestsSystemController::CreateNewContestForToday(ContestType type, int duration_in_days) {
  // When the type has no current contest and none can be made, the id is empty, the lookup gives
  // null and nothing is changed.
  ContestSaveData* record = GetContestSaveData(GetCurrentContest(type));
  const ContestData* contest = record != nullptr ? JoinOrCreate(type) : nullptr;
  if (contest == nullptr) return;
  Enter(*record, *contest);
  const DateTime today = WallClock::UtcNow().Date();
  // Only the player's record gets these dates; the contest in the database keeps its configured
  // window. With a duration of 1, a call at 18:00 UTC leaves six hours to play. With 0 the end
  // equals the start, and the contest has ended at once.
  record->CurrentContestStartTimestamp = today.ToString(TodayContestPattern);
  record->CurrentContestEndTimestamp = today.AddDays(duration_in_days).ToString(TodayContestPattern);
}

// Opponents are drawn only when there is no contest to join, since a joined one brings its own.
ContestData* ContestsSystemController::JoinOrCreate(ContestType type) {
  if (ContestData* joined = ContestDataBaseService->GetContestData(type, OwnTag())) return joined;
  return ContestDataBaseService->CreateNewContest(type, OwnTag(), DrawOpponents(type, 1));
}

void ContestsSystemController::SetContestFakePlayers(const std::string& id, ContestType type, int round) {
  if (HasContest(id)) ContestDataBaseService->SetContestFakePlayers(id, type, DrawOpponents(type, round));
}

// The flag has no effect while a contest is still running: IsCurrent looks at it only after the
// end.
void ContestsSystemController::DimsissContest(const std::string& id) {
  if (!HasContest(id)) return;
  GetContestSaveData(id)->Dismissed = true;
  PlayerSave::Instance()->SaveToCloud();
}

// Puts the end one minute into the past in the player's record alone. A contest whose start is
// still ahead stays in the Future state, because the start is compared first.
void ContestsSystemController::TestEventEnd(const std::string& id) {
  if (!HasContest(id)) return;
  GetContestSaveData(id)->CurrentContestEndTimestamp =
      TimeExtensions::ToStringInvariant(WallClock::UtcNow().AddSeconds(-TestEndSecondsAgo));
}

// Adds a record for a type that has none, so this lookup, unlike the one by id, has no null case.
ContestSaveData& ContestsSystemController::GetContestSaveData(ContestType type) {
  if (ContestSaveData* record = Model().GetContestData(type)) return *record;
  PlayerSave::Instance()->SaveToCloud();
  return Model().AddContestData(type);
}

bool ContestsSystemController::IsCurrent(const ContestSaveData& record) {
  const ContestState state = GetContestState(record);
  return state == ContestState::Ended ? !record.Dismissed : state != ContestState::None;
}

// The start belongs to the contest and the end does not: with an end of 8 March 00:00, that very
// instant is already Ended. An empty id or an unreadable date gives None, even if HasContest still
// finds the record.
ContestState ContestsSystemController::GetContestState(const ContestSaveData& record) {
  const auto start = TimeExtensions::TryParseDateTime(record.CurrentContestStartTimestamp);
  const auto end = TimeExtensions::TryParseDateTime(record.CurrentContestEndTimestamp);
  if (record.CurrentContestID.empty() || !start || !end) return ContestState::None;
  const DateTime now = WallClock::UtcNow();
  if (now < *start) return ContestState::Future;
  return now < *end ? ContestState::Live : ContestState::Ended;
}

ContestState ContestsSystemController::GetContestState(const std::string& id) {
  return HasContest(id) ? GetContestState(*GetContestSaveData(id)) : ContestState::None;
}

std::optional<ContestType> ContestsSystemController::TryGetContestType(const std::string& id) {
  return HasContest(id) ? std::optional(GetContestSaveData(id)->ContestType) : std::nullopt;
}

int ContestsSystemController::GetContestCycle(const std::string& id) {
  return HasContest(id) ? GetContestSaveData(id)->CycleCount : -1;
}

std::optional<DateTime> ContestsSystemController::TryGetContestStart(const std::string& id) {
  return HasContest(id) ? TimeExtensions::TryParseDateTime(GetContestSaveData(id)->CurrentContestStartTimestamp)
                        : std::nullopt;
}

std::optional<DateTime> ContestsSystemController::TryGetContestEnd(const std::string& id) {
  return HasContest(id) ? TimeExtensions::TryParseDateTime(GetContestSaveData(id)->CurrentContestEndTimestamp)
                        : std::nullopt;
}

std::optional<TimeSpan> ContestsSystemController::TryGetContestTimeLeft(const std::string& id) {
  const auto start = TryGetContestStart(id);
  const auto end = TryGetContestEnd(id);
  if (!end) return std::nullopt;
  return start ? WallClock::TimeLeft(*end, *end - *start) : *end - WallClock::UtcNow();
}

std::optional<int> ContestsSystemController::TryGetContestDay(const std::string& id) {
  if (!HasContest(id)) return std::nullopt;
  const auto start = TryGetContestStart(id);
  // Thirty hours after the start is 1.25 days and gives day 1. Floor matters before the start: six
  // hours early is -0.25 and gives -1, where a plain cast would give 0, the first day.
  return start ? static_cast<int>(std::floor((WallClock::UtcNow() - *start).TotalDays())) : -1;
}

std::optional<float> ContestsSystemController::TryGetScore(const std::string& id, ContestType type,
                                                           const std::string& player_id, int seed) {
  const PlayerDataSystemController& profiles = *PlayerDataSystemController::Instance();
  // A contestant whose profile is gone could be neither shown nor told apart, so it drops out of the ranking.
  if (!HasContest(id) || profiles.GetPlayerData(player_id) == nullptr) return std::nullopt;
  return profiles.GetPlayerScoreValue(player_id, type, id, seed);
}

// Takes opponents from the front of the drawn list, so the same ones keep the same index from call
// to call. That index is their seed in the ranking and in the overtake forecast.
std::vector<std::string> ContestsSystemController::Opponents(const std::string& id, ContestType type, int round) {
  const ContestData* contest = ContestDataBaseService->GetContestData(id);
  if (contest == nullptr) return {};
  const auto wanted = Config<ContestConfigs>().GetNumberOfPlayers(type, round) - std::ssize(contest->PlayerIDs);
  const std::vector<std::string>& drawn = contest->FakePlayerIDs;
  // With 10 places, one real player and 10 drawn, the first 9 take part. The clamp covers a list
  // that is too short and a contest with more real players than places, where the difference is
  // negative.
  return {drawn.begin(), drawn.begin() + std::clamp<std::ptrdiff_t>(wanted, 0, std::ssize(drawn))};
}

std::vector<ContestantScore> ContestsSystemController::GetContestPlayerScores(const std::string& id, ContestType type,
                                                                              bool sort, int round) {
  const ContestData* contest = ContestDataBaseService->GetContestData(id);
  if (contest == nullptr) return {};
  std::vector<ContestantScore> scores;
  const auto add = [&](const std::string& tag, int seed) {
    if (const auto score = TryGetScore(id, type, tag, seed)) scores.push_back({tag, *score});
  };
  for (const std::string& tag : contest->PlayerIDs) add(tag, ClockSeed);
  // The index moves on even when an opponent has no score and is left out, so the seeds of those
  // behind it do not shift.
  for (int index = 0; const std::string& tag : Opponents(id, type, round)) add(tag, index++);
  if (sort) {
    // Real players are added first, and reversing a stable ascending sort puts them last among
    // equals. With the player on 50, A on 50 and B on 70, the order becomes B, A, player; a stable
    // descending sort would put the player ahead of A.
    std::ranges::stable_sort(scores, {}, &ContestantScore::Score);
    std::ranges::reverse(scores);
  }
  return scores;
}

int ContestsSystemController::GetContestantPlace(const std::string& id, const std::string& player_id, int round) {
  const auto type = TryGetContestType(id);
  // Without this check a contest missing from the database would give an empty ranking and so 0,
  // the answer for someone who is not in it.
  if (!type || ContestDataBaseService->GetContestData(id) == nullptr) return -1;
  const std::vector<ContestantScore> ranking = GetContestPlayerScores(id, *type, true, round);
  const auto found = std::ranges::find(ranking, player_id, &ContestantScore::Tag);
  return found == ranking.end() ? 0 : static_cast<int>(found - ranking.begin()) + 1;
}

int ContestsSystemController::GetContesPlace(const std::string& id, int round) {
  return GetContestantPlace(id, OwnTag(), round);
}

void ContestsSystemController::ForceUpdateScore(const std::string& id, ContestType type, int round, int seed) {
  for (const std::string& tag : Opponents(id, type, round))
    FakePlayersController::ForceUpdatePlayerScore(tag, type, id, seed);
}

std::optional<Overtake> ContestsSystemController::TryGetPlayerOvertakeNotificationTime(const std::string& id,
                                                                                       ContestType type,
                                                                                       float current_score) {
  std::optional<Overtake> first;
  for (int index = 0; const std::string& tag : Opponents(id, type, 1)) {
    // The seed is counted as in GetContestPlayerScores, so the forecast follows the same scores
    // that the ranking shows.
    const auto time = FakePlayersController::CheckOvertake(tag, type, id, current_score, index++);
    // On equal times the opponent who comes first in the list is kept.
    if (time && (!first || *time < first->Time))
      first = {*time, PlayerDataSystemController::Instance()->GetPlayerName(tag)};
  }
  return first;
}

// The pointer leads into the loaded config, which keeps ownership of the rewards.
const std::vector<ContestRewards>* ContestsSystemController::TryGetContestRewards(ContestType type) {
  const ContestConfig* config = Config<ContestConfigs>().GetContestConfig(type);
  return config != nullptr ? &config->Rewards : nullptr;
}

const ContestRewards* ContestsSystemController::TryGetContestReward(const std::string& id, int index) {
  const auto type = TryGetContestType(id);
  const std::vector<ContestRewards>* rewards = type ? TryGetContestRewards(*type) : nullptr;
  return rewards != nullptr ? EntryAt(*rewards, index) : nullptr;
}

const ContestRewards* ContestsSystemController::TryClaimContestReward(const std::string& id) {
  // Place 1 becomes index 0. The answers 0 and -1 for a missing contestant or contest become
  // negative indexes, for which there must be no reward.
  const ContestRewards* rewards = TryGetContestReward(id, GetContesPlace(id, 1) - 1);
  if (rewards == nullptr) return nullptr;
  // The type can be read without a check here, because a reward is found only for an id that has
  // one.
  Rewards::TierRewardController::EvaluateRewards(rewards->TierRewards,
                                                 fmt::format("Contest_{}", *TryGetContestType(id)));
  return rewards;
}

}  // namespace Pellmar::Contest
