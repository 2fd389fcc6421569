/*
 * Supplies made-up opponents for contests and moves their scores on as time passes. The opponents
 * live in the player save, and contests refer to them by tag. Nothing runs in the background:
 * reading a score works off the steps that have come due since its timestamp, each with a seed
 * derived from its number. CheckOvertake relies on this, as it plays the coming steps on a copy
 * with the same seeds to find when an opponent will pass the player. Initialize fills the pool and
 * has to come before opponents are picked.
 */
#include "contests/players/fake_players_controller.h"

#include "config/config_controller.h"
#include "contests/system/contests_system_controller.h"
#include "core/extensions/float_extension.h"
#include "core/extensions/list_extensions.h"
#include "core/time/time_extensions.h"
#include "engine/time/wall_clock.h"
#include "save/player_save.h"

namespace Pellmar::Player {
namespace {

using Contests = Contest::ContestsSystemController;

constexpr int SeedsPerStep = 1000;

StableList<FakePlayerData>& Pool() {
  return PlayerSave::Instance()->FakePlayersSave().FakePlayers;
}

// Index 5 of 20 gives 0.25. For indexes below the count the result stays under 1, and the
// configuration maps it to an opponent's level.
float Fraction(int index, std::size_t count) {
  return static_cast<float>(index) / static_cast<float>(count);
}

/// The steps that one opponent's score takes in one contest.
struct Schedule {
  const FakePlayerConfig& Rules;
  float HoursPerStep;
  DateTime Start;
  DateTime End;
  int CycleCount;

  static std::optional<Schedule> Of(ContestType type, const std::string& contest_id, FakePlayerLevel level) {
    const auto& configs = Config<FakePlayerDataConfigs>();
    const FakePlayerConfig* rules = configs.GetFakePlayerConfig(level, type);
    const auto start = Contests::TryGetContestStart(contest_id);
    if (rules == nullptr || !start) return std::nullopt;
    const float hours = configs.GetFakePlayerContestConfig(type)->UpdateCycle;
    // StepsBetween divides by the whole hours of a step, and anything under one hour would make
    // that a division by zero.
    if (hours < 1) {
      Log::Error("<FakePlayersController>: The UpdateCycle of {} is under an hour", type);
      return std::nullopt;
    }
    // A contest without a known end goes on without limit here; CheckOvertake asks for the end
    // itself, because its loop needs one.
    const DateTime end = Contests::TryGetContestEnd(contest_id).value_or(DateTime::MaxValue());
    return Schedule{*rules, hours, *start, end, Contests::GetContestCycle(contest_id)};
  }

  int StepsBetween(DateTime from, DateTime to) const {
    // Counts whole hours and then whole steps: 7.5 hours with a step of 3 give 7 / 3 = 2.
    return FloatExtension::FloorToInt((to - from).TotalHours()) / FloatExtension::FloorToInt(HoursPerStep);
  }
  // Depends on the step's number and not on the time of reading, so the same step gets the same
  // seed in an update and in a forecast. Seed 5, cycle 2 and step 3 give 10 * 1000 = 10000.
  int SeedOfStep(int step, int seed) const { return (seed + CycleCount + step) * SeedsPerStep; }

  /// The time of the score's last step. One from before this contest starts afresh.
  DateTime Resume(PlayerScore& score, int seed) const {
    const auto last = TimeExtensions::TryParseDateTime(score.LastUpdatedTimestamp);
    // A timestamp that is missing, unreadable or older than the start falls through to a new
    // starting score.
    if (last && *last >= Start) return *last;
    score.Value = FloatExtension::Random(Rules.StartingScoreRange, seed);
    return Start;
  }
};

void RoundScore(PlayerScore& score, ContestType type) {
  const FakePlayerContestConfig* config = Config<FakePlayerDataConfigs>().GetFakePlayerContestConfig(type);
  // Halves go to the even neighbour in the default rounding mode: 2.5 becomes 2 and 3.5 becomes 4.
  if (config != nullptr && config->ScoreCalculationMethod == ScoreCalculationMethod::Int)
    score.Value = std::nearbyint(score.Value);
}

void CreatePool(const FakePlayerDataConfigs& configs) {
  const auto& looks = Config<PlayerDataSystemReferencesConfig>();
  // Not seeded from the clock, which would give every opponent made in one millisecond the same badge.
  RandomStream badges(Entropy::NextSeed());
  // The old opponents go with their scores and are not merged with the new ones.
  Pool().clear();
  for (int i = 0; const std::string& name : configs.AvailableUserNames) {
    Pool().push_back({{.PlayerTag = FakePlayersController::GenerateUniqueFakeID(i),
                       .PlayerDisplayName = name,
                       .PlayerIconID = looks.RandomIconID(i),
                       .PlayerFrameID = looks.RandomFrameID(i),
                       .PlayerPremium = badges.Range(0, 2) == 1},
                      configs.GetDefaultFakePlayerLevel(Fraction(i, configs.AvailableUserNames.size()))});
    ++i;
  }
}

}  // namespace

PELLMAR_REGISTER(FakePlayersController)

void FakePlayersController::Initialize() {
  const auto& configs = Config<FakePlayerDataConfigs>();
  // A list of names that has grown replaces the whole pool; one that has shrunk leaves it alone.
  if (Pool().size() < configs.AvailableUserNames.size()) CreatePool(configs);
  PlayerSave::Instance()->SaveToCloud();
}

FakePlayerData* FakePlayersController::GetFakePlayerData(const std::string& tag) {
  return PlayerSave::Instance()->FakePlayersSave().GetPlayerData(tag);
}

PlayerData* FakePlayersController::GetPlayerData(const std::string& tag) {
  FakePlayerData* opponent = GetFakePlayerData(tag);
  return opponent != nullptr ? &opponent->Data : nullptr;
}

PlayerData* FakePlayersController::GetRandomPlayer() {
  if (Pool().empty()) return nullptr;
  // Points into the saved pool, so changes made through it change the save, and it must not be
  // kept across a CreatePool.
  return &Pool()[ListExtensions::RandomIndex(static_cast<int>(Pool().size()), -1, -1, ClockSeed)].Data;
}

std::vector<std::string> FakePlayersController::GetContestFakePlayers(int number_of_players, ContestType type,
                                                                      int round) {
  // Pointers, so that shuffling and erasing leave the saved pool and its order untouched.
  std::vector<const FakePlayerData*> unpicked;
  for (const FakePlayerData& opponent : Pool()) unpicked.push_back(&opponent);
  ListExtension::Shuffle(unpicked);

  std::vector<std::string> tags;
  for (int i = 0; i < number_of_players && !unpicked.empty(); ++i) {
    // The slot's place sets the wanted level: slot 3 of 10 asks for the level at 0.3.
    const FakePlayerLevel level =
        Config<FakePlayerDataConfigs>().GetFakePlayerLevel(Fraction(i, number_of_players), type, round);
    auto pick = std::ranges::find(unpicked, level, &FakePlayerData::Level);
    // When no opponent of that level is left, the first of the shuffled rest steps in, so the
    // result falls short just when the pool runs out.
    if (pick == unpicked.end()) pick = unpicked.begin();
    // Read before the erase, which makes the iterator invalid.
    tags.push_back((*pick)->Data.PlayerTag);
    unpicked.erase(pick);
  }
  // The slots were filled in order of their level fraction, which the order of the tags would
  // otherwise give away.
  ListExtension::Shuffle(tags);
  return tags;
}

PlayerScore* FakePlayersController::GetPlayerScore(const std::string& tag, ContestType type,
                                                   const std::string& contest_id, int seed, bool update) {
  FakePlayerData* opponent = GetFakePlayerData(tag);
  if (opponent == nullptr || !Contests::HasContest(contest_id)) return nullptr;
  PlayerScore& score = opponent->Data.GetOrAddScore(contest_id, type);
  if (update) UpdatePlayerScore(score, type, contest_id, opponent->Level, seed);
  // Rounds the stored score itself, also when no update was asked for.
  RoundScore(score, type);
  return &score;
}

void FakePlayersController::UpdatePlayerScore(PlayerScore& score, ContestType type, const std::string& contest_id,
                                              FakePlayerLevel level, int seed) {
  const auto schedule = Schedule::Of(type, contest_id, level);
  if (!schedule) return;
  DateTime last = schedule->Resume(score, seed);
  // After the contest's end the score takes no further steps.
  const DateTime now = std::min(WallClock::UtcNow(), schedule->End);
  const int elapsed = schedule->StepsBetween(schedule->Start, now);
  const int due = schedule->StepsBetween(last, now);
  // Runs the overdue steps under their numbers from the contest's start. With steps of 4 hours,
  // the last one at hour 8 and now at hour 21, elapsed is 5 and due is 13 / 4 = 3, so steps 2, 3
  // and 4 run. A timestamp ahead of now makes due zero or less, and nothing runs.
  for (int step = elapsed - due; step < elapsed; ++step) {
    // As a read between the steps would, so that the path does not depend on when the player looks.
    RoundScore(score, type);
    CycleUpdatePlayerScore(score, schedule->Rules, schedule->SeedOfStep(step, seed));
    // Moves on by whole steps and not to now, so that time left over counts toward the next step:
    // in the example above it ends at hour 20.
    last = last.AddHours(schedule->HoursPerStep);
  }
  score.LastUpdatedTimestamp = TimeExtensions::ToStringInvariant(last);
  if (due > 0) PlayerSave::Instance()->SaveToCloud();
}

void FakePlayersController::ForceUpdatePlayerScore(const std::string& tag, ContestType type,
                                                   const std::string& contest_id, int seed) {
  // Without an update, so that overdue steps stay due and one step alone is taken below.
  PlayerScore* score = GetPlayerScore(tag, type, contest_id, ClockSeed, false);
  // A score that is not null proves that the opponent exists, so its level can be read without
  // another check.
  const auto schedule = score != nullptr ? Schedule::Of(type, contest_id, GetFakePlayerData(tag)->Level) : std::nullopt;
  if (!schedule) return;
  const DateTime last = schedule->Resume(*score, seed);
  CycleUpdatePlayerScore(*score, schedule->Rules, seed);
  // Marks the forced step as taken, so a later update does not count that stretch of time again.
  score->LastUpdatedTimestamp = TimeExtensions::ToStringInvariant(last.AddHours(schedule->HoursPerStep));
  PlayerSave::Instance()->SaveToCloud();
}

bool FakePlayersController::CycleUpdatePlayerScore(PlayerScore& score, const FakePlayerConfig& config, int seed) {
  return FloatExtension::EvaluateScore(config.IncreaseScoreChance, config.ResetScoreChance, config.IncreaseScoreRange,
                                       score.Value, seed);
}

std::optional<DateTime> FakePlayersController::CheckOvertake(const std::string& tag, ContestType type,
                                                             const std::string& contest_id, float current_score,
                                                             int seed) {
  const PlayerScore* live = GetPlayerScore(tag, type, contest_id, seed, true);
  // An opponent already ahead has no overtaking to come; one with an equal score still has.
  if (live == nullptr || live->Value > current_score) return std::nullopt;
  const auto schedule = Schedule::Of(type, contest_id, GetFakePlayerData(tag)->Level);
  if (!schedule || !Contests::TryGetContestEnd(contest_id)) return std::nullopt;

  // A copy, so that the forecast leaves the saved score as it is.
  PlayerScore future = *live;
  // Can be parsed because GetPlayerScore has just written it: with a valid schedule, its update
  // sets the timestamp even when no step was due.
  DateTime time = TimeExtensions::ParseDateTime(future.LastUpdatedTimestamp);
  const int steps = schedule->StepsBetween(schedule->Start, schedule->End);
  // Goes on where the update stopped. At hour 21 of a 48-hour contest with steps of 4 hours it
  // tries steps 5 to 11, and the first possible answer is hour 24. The max covers a contest that
  // has not started yet.
  for (int step = std::max(0, schedule->StepsBetween(schedule->Start, WallClock::UtcNow())); step < steps; ++step) {
    CycleUpdatePlayerScore(future, schedule->Rules, schedule->SeedOfStep(step, seed));
    // Rounded after each step, as the real score is before the next one, so that the forecast
    // follows the same path.
    RoundScore(future, type);
    time = time.AddHours(schedule->HoursPerStep);
    if (future.Value > current_score) return time;
  }
  return std::nullopt;
}

}  // namespace Pellmar::Player
