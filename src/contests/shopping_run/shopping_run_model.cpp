/*
 * Keeps the rules of the race as static functions over the saved record and the contest system,
 * which holds the scores. A level won adds one to the player's score, a level failed sets it to
 * zero, and both then move the opponents. Whether a round is over is worked out from the top of
 * the ranking at each call, not stored. Starting a contest, completing a round and resetting one
 * draw opponents for the contest and round in the save, then give them starting scores, so the
 * save has to be updated before the draw.
 */
#include "contests/shopping_run/shopping_run_model.h"

#include "config/config_controller.h"
#include "contests/players/fake_players_controller.h"
#include "contests/players/player_data_system_controller.h"
#include "core/time/time_extensions.h"
#include "economy/rewards/tier_reward_controller.h"
#include "engine/time/wall_clock.h"
#include "gameplay/levels/level_packs_model.h"
#include "save/player_save.h"
#include "services/analytics/analytics_manager.h"

namespace Pellmar::ShoppingRun {
namespace {

using Contest::ContestsSystemController;
using Player::FakePlayersController;
using Player::PlayerDataSystemController;

constexpr ContestType Race = ContestType::ShoppingRun;
constexpr int FirstContestDays = 2;
constexpr double IdleHours = 8;

// Pairs an opponent's level with a pointer to the score record, which it does not own. SetScore
// writes through to that record and stamps it with the current UTC time.
struct Adversary {
  FakePlayerLevel Level;
  Save::PlayerScore* Score;

  void SetScore(float value) const {
    Score->Value = value;
    Score->LastUpdatedTimestamp = TimeExtensions::ToStringInvariant(WallClock::UtcNow());
  }
};

/// The leader first.
std::vector<Adversary> Adversaries() {
  // The order is fixed when the list is built; later calls of SetScore do not re-sort it. Entries
  // without a fake-player score are skipped, so the list may be shorter than the ranking, or
  // empty.
  std::vector<Adversary> adversaries;
  for (const Contest::ContestantScore& entry : ShoppingRunModel::SortedScores()) {
    auto* score =
        FakePlayersController::GetPlayerScore(entry.Tag, Race, ShoppingRunModel::ContestID(), ClockSeed, false);
    if (score != nullptr) adversaries.push_back({FakePlayersController::GetFakePlayerData(entry.Tag)->Level, score});
  }
  return adversaries;
}

// Null while the player has no score in this contest, so callers check before reading it.
const Save::PlayerScore* OwnScore() {
  return PlayerDataSystemController::Instance()->Self().GetScore(ShoppingRunModel::ContestID());
}

void DrawAdversaries() {
  ContestsSystemController::Instance()->SetContestFakePlayers(ShoppingRunModel::ContestID(), Race,
                                                              ShoppingRunModel::ScoresRound());
}

void AdvanceAdversaries() {
  ContestsSystemController::Instance()->ForceUpdateScore(ShoppingRunModel::ContestID(), Race,
                                                         ShoppingRunModel::ScoresRound(), ClockSeed);
}

void EnterContest(std::string contest_id) {
  ShoppingRunSaveData& saved = ShoppingRunModel::SaveData();
  // Replaces the whole record, so round, attempts and streak fall back to their defaults. Only
  // Unlocked is carried over; it is read from the old record before the assignment overwrites it.
  saved = {.CurrentContestID = std::move(contest_id), .Unlocked = saved.Unlocked};
  PlayerSave::Instance()->SaveToCloud();
}

}  // namespace

PELLMAR_REGISTER(ShoppingRunConfigs)
PELLMAR_REGISTER(ShoppingRunReferencesConfig)

const ShoppingRunConfigs& ShoppingRunModel::Config() {
  return Pellmar::Config<ShoppingRunConfigs>();
}

const ShoppingRunReferencesConfig& ShoppingRunModel::ReferencesConfig() {
  return Pellmar::Config<ShoppingRunReferencesConfig>();
}

ShoppingRunSaveData& ShoppingRunModel::SaveData() {
  return PlayerSave::Instance()->ShoppingRunSaveData();
}

bool ShoppingRunModel::Unlocked() {
  return Gameplay::LevelPacksModel::Instance()->GetCurrentLevelNumber() >= Config().EventUnlockLevel;
}

ContestState ShoppingRunModel::ContestState() {
  // Winning all rounds outranks the calendar: with 3 rounds and CurrentRound at 3 the contest
  // reads as ended, even if its dates still run.
  return AllRoundsWon() ? ContestState::Ended : ContestsSystemController::GetContestState(ContestID());
}

bool ShoppingRunModel::IsContestEnded() {
  return ContestState() == ContestState::None || ContestState() == ContestState::Ended;
}

int ShoppingRunModel::ScoresRound() {
  const int rounds = static_cast<int>(Config().ShoppingRunRounds.size());
  // With 3 rounds, CurrentRound 0 gives 1 and 2 gives 3; 3, when all are won, is held at 3. The
  // outer bound keeps the result at 1 for an empty list.
  return std::max(1, std::min(SaveData().CurrentRound + 1, rounds));
}

int ShoppingRunModel::NumberOfLevelsInRound() {
  const ShoppingRunRound* round = EntryAt(Config().ShoppingRunRounds, ScoresRound() - 1);
  return round != nullptr ? round->NumberOfLevels : 0;
}

std::vector<Contest::ContestantScore> ShoppingRunModel::Scores(bool sorted) {
  return ContestsSystemController::Instance()->GetContestPlayerScores(ContestID(), Race, sorted, ScoresRound());
}

float ShoppingRunModel::PlayerScore() {
  return OwnScore() != nullptr ? OwnScore()->Value : 0;
}

int ShoppingRunModel::Rank() {
  return ContestsSystemController::Instance()->GetContesPlace(ContestID(), ScoresRound());
}

RoundState ShoppingRunModel::RoundState() {
  const std::vector<Contest::ContestantScore> ranking = SortedScores();
  // Only the leader counts. In a round of 5 levels, a top score of 4 is Ongoing, while 5 is Won or
  // Finished depending on whose it is. On a tie the sort order decides.
  if (ranking.empty() || ranking.front().Score < static_cast<float>(NumberOfLevelsInRound()))
    return RoundState::Ongoing;
  return Player::PlayerDataHelper::IsSelf(ranking.front().Tag) ? RoundState::Won : RoundState::Finished;
}

int ShoppingRunModel::Seed() {
  const auto start = ContestsSystemController::TryGetContestStart(ContestID());
  // Changes only with the contest's start or the round, which keeps the rewards stable between
  // calls. A start in year 2000, month 3, day 14 gives 2017 in round 0 and 2018 in round 1.
  return start ? start->Year() + start->Month() + start->Day() + SaveData().CurrentRound : -1;
}

std::vector<Reward> ShoppingRunModel::Rewards() {
  // Takes the raw round rather than ScoresRound, whose upper bound would offer the last round's
  // rewards again after all are won.
  const ShoppingRunRound* round = EntryAt(Config().ShoppingRunRounds, SaveData().CurrentRound);
  if (round == nullptr) return {};
  std::vector<Reward> rewards;
  RewardTypes excluded;
  for (const int tier : round->RewardsTier) {
    for (const Reward& reward : Rewards::TierRewardController::GetRandomRewardsAtTier(tier, 1, excluded, Seed())) {
      rewards.push_back(reward);
      excluded.push_back(reward.RewardType);
    }
  }
  return rewards;
}

void ShoppingRunModel::SetContestUnlocked() {
  SaveData().Unlocked = true;
  PlayerSave::Instance()->SaveToCloud();
}

void ShoppingRunModel::SetPlayerScore(int score) {
  if (ContestLive())
    PlayerDataSystemController::Instance()->SetPlayerScore(ContestID(), Race, static_cast<float>(score));
}

void ShoppingRunModel::LevelCompleted() {
  // Wins count only while the round is open: at 5 of 5 the state is Won, and a further level
  // leaves the score at 5.
  if (!ContestLive() || RoundState() != RoundState::Ongoing || !Unlocked()) return;
  SetPlayerScore(static_cast<int>(PlayerScore() + 1));
  AdvanceAdversaries();
}

void ShoppingRunModel::LevelFailed() {
  // A won round must keep its score until it is claimed, since zero would undo the Won state. In a
  // round already lost the score is still cleared.
  if (!ContestLive() || RoundState() == RoundState::Won || !Unlocked()) return;
  SetPlayerScore(0);
  AdvanceAdversaries();
}

void ShoppingRunModel::SetRoundComplete() {
  if (AllRoundsWon() || RoundState() != RoundState::Won || !Unlocked()) return;
  // Logged before the save moves on and the score is cleared, because Rank depends on both.
  Analytics::AnalyticsManager::LogShoppingRunRoundFinished(Rank());
  SaveData().SetRoundComplete();
  PlayerSave::Instance()->SaveToCloud();
  // The score belongs to the contest, not the round, so the old total would carry into the next
  // one. After the last round the contest is no longer live, and this call leaves the score as it
  // is.
  SetPlayerScore(0);
  if (ContestState() == ContestState::Ended) return;
  DrawAdversaries();
  InitializeFakeAdversariesScores();
}

void ShoppingRunModel::ResetRound() {
  if (RoundState() != RoundState::Finished || !Unlocked()) return;
  Analytics::AnalyticsManager::LogShoppingRunRoundFinished(Rank());
  GiveUpAttempt();
  InitializeFakeAdversariesScores();
}

void ShoppingRunModel::GiveUpAttempt() {
  // Checks no state itself and gives the new opponents no starting scores; ResetRound does both
  // around it.
  ++SaveData().RoundAttempts;
  SaveData().RoundStreak = 0;
  SetPlayerScore(0);
  DrawAdversaries();
}

void ShoppingRunModel::StartWeeklyContest() {
  ContestsSystemController& contests = *ContestsSystemController::Instance();
  // A player's first contest is created on the spot and lasts FirstContestDays. This must come
  // before GetCurrentContest, which supplies the id to enter, and before SetContestUnlocked, which
  // sets the flag tested here.
  if (!SaveData().Unlocked) contests.CreateNewContestForToday(Race, FirstContestDays);
  EnterContest(contests.GetCurrentContest(Race));
  SetContestUnlocked();
  SetPlayerScore(0);
  DrawAdversaries();
  InitializeFakeAdversariesScores();
}

void ShoppingRunModel::EndWeeklyContest() {
  // An empty id is what IsInContest takes for no contest.
  EnterContest("");
}

void ShoppingRunModel::InitializeFakeAdversariesScores() {
  const std::vector<Adversary> adversaries = Adversaries();
  // Seeded once: seeding each draw from the same millisecond would give equals the same head start.
  ApplySeed(ClockSeed);
  for (const Adversary& adversary : adversaries) {
    if (const auto* rules = Pellmar::Config<Player::FakePlayerDataConfigs>().GetFakePlayerConfig(adversary.Level, Race))
      adversary.SetScore(Random::Range(rules->StartingScoreRange.x, rules->StartingScoreRange.y));
  }
  PlayerSave::Instance()->SaveToCloud();
}

void ShoppingRunModel::ReevaluateAdversariesScores() {
  if (!IsInContest() || OwnScore() == nullptr) return;
  const auto last_move = TimeExtensions::TryParseDateTime(OwnScore()->LastUpdatedTimestamp);
  // Measured from the player's own last score change. Exactly 8 hours still counts as present, and
  // a timestamp that cannot be parsed changes nothing.
  if (!last_move || (WallClock::UtcNow() - *last_move).TotalHours() <= IdleHours) return;

  const auto levels = static_cast<float>(NumberOfLevelsInRound());
  bool promoted = PlayerScore() >= levels;
  const std::vector<Adversary> adversaries = Adversaries();
  for (const Adversary& adversary : adversaries) {
    // The highest-ranked opponent of level High wins or, if there is none, the last in the list.
    // Nobody does if the player already has all the levels. The address comparison needs the loop
    // to go by reference.
    const bool wins = !promoted && (adversary.Level == FakePlayerLevel::High || &adversary == &adversaries.back());
    // The others stay one short, so that a single opponent completes the round: with 5 levels, a
    // score of 6 becomes 4 and 2 stays 2. The lower bound matters when the round has no levels.
    adversary.SetScore(wins ? levels : std::max(0.0F, std::min(adversary.Score->Value, levels - 1)));
    promoted |= wins;
  }
  PlayerSave::Instance()->SaveToCloud();
}

}  // namespace Pellmar::ShoppingRun
