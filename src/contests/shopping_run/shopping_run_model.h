#pragma once

#include "contests/shopping_run/shopping_run_configs.h"
#include "contests/system/contests_system_controller.h"
#include "save/records/shopping_run_save_data.h"

namespace Pellmar::ShoppingRun {

/// `Finished` means that an opponent got there first.
PELLMAR_ENUM(RoundState, Ongoing, Won, Finished)

/// The rules of the race, worked straight on the save. A round goes to whoever first wins its levels in a row.
/// An operation whose moment has not come does nothing.
class ShoppingRunModel {
 public:
  static const ShoppingRunConfigs& Config();
  static const ShoppingRunReferencesConfig& ReferencesConfig();
  static ShoppingRunSaveData& SaveData();

  static bool Unlocked();
  static const std::string& ContestID() { return SaveData().CurrentContestID; }
  static bool IsInContest() { return !ContestID().empty(); }
  static bool AllRoundsWon() { return SaveData().CurrentRound >= std::ssize(Config().ShoppingRunRounds); }
  /// `Ended` also once all rounds are won.
  static Pellmar::ContestState ContestState();
  static bool IsContestEnded();
  static bool ContestLive() { return IsInContest() && ContestState() == Pellmar::ContestState::Live; }

  /// The round as the contest system counts, from 1; the last one once all are won.
  static int ScoresRound();
  static int NumberOfLevelsInRound();
  static std::vector<Contest::ContestantScore> SortedScores() { return Scores(true); }
  /// The player comes first.
  static std::vector<Contest::ContestantScore> UnsortedScores() { return Scores(false); }
  static float PlayerScore();
  static int Rank();
  static ShoppingRun::RoundState RoundState();
  static int Seed();
  /// The same list throughout a round; empty once all are won.
  static std::vector<Reward> Rewards();

  static void SetContestUnlocked();
  static void SetContestID(std::string contest_id) { SaveData().CurrentContestID = std::move(contest_id); }
  static void SetRoundAttempts(int attempts) { SaveData().RoundAttempts = attempts; }
  static void SetPlayerScore(int score);

  static void LevelCompleted();
  static void LevelFailed();
  static void SetRoundComplete();
  static void ResetRound();
  /// Counts a lost attempt, and draws new opponents.
  static void GiveUpAttempt();
  static void StartWeeklyContest();
  static void EndWeeklyContest();
  /// After a long absence an opponent has taken the round.
  static void ReevaluateAdversariesScores();

 private:
  static std::vector<Contest::ContestantScore> Scores(bool sorted);
  static void InitializeFakeAdversariesScores();
};

}  // namespace Pellmar::ShoppingRun
