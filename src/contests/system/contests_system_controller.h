#pragma once

#include "contests/system/contest_configs.h"
#include "contests/system/contest_data_base_service.h"
#include "core/scene_singleton.h"

namespace Pellmar::Contest {

/// The player's current contest of each type, straight from the save. Each query gives null when there is none.
class ContestsSystemModel {
 public:
  explicit ContestsSystemModel(ContestsSave& save) : save_(&save) {}

  ContestSaveData& AddContestData(ContestType type) const { return save_->GetContestSaveData(type); }
  ContestSaveData* GetContestData(ContestType type) const;
  ContestSaveData* GetContestData(const std::string& contest_id) const;

 private:
  ContestsSave* save_;
};

struct ContestantScore {
  std::string Tag;
  float Score = 0;
};

struct Overtake {
  DateTime Time;
  std::string PlayerName;
};

/// Timed contests against simulated opponents: their dates, rankings and rewards. A contest stays its type's current
/// one until it has ended and been dismissed. An id that is not current gets the neutral answer everywhere.
class ContestsSystemController : public SceneSingleton<ContestsSystemController> {
  PELLMAR_CLASS(ContestsSystemController, SceneSingleton<ContestsSystemController>)

 public:
  void Initialize();
  static ContestsSystemModel Model();

  /// Joins or creates one when need be; empty when the type has no window left.
  std::string GetCurrentContest(ContestType type);
  /// Points the type at a new contest that runs from today's UTC midnight. The caller requests the write.
  void CreateNewContestForToday(ContestType type, int duration_in_days);
  /// Draws new opponents.
  void SetContestFakePlayers(const std::string& id, ContestType type, int round);
  static void DimsissContest(const std::string& id);
  static void TestEventEnd(const std::string& id);

  static ContestSaveData& GetContestSaveData(ContestType type);
  static ContestSaveData* GetContestSaveData(const std::string& id) { return Model().GetContestData(id); }
  static bool HasContest(const std::string& id) { return GetContestSaveData(id) != nullptr; }
  static bool IsCurrentContestDismissed(ContestType type) { return GetContestSaveData(type).Dismissed; }
  static bool IsCurrent(const ContestSaveData& record);
  static ContestState GetContestState(const ContestSaveData& record);
  static ContestState GetContestState(const std::string& id);
  static std::optional<ContestType> TryGetContestType(const std::string& id);
  /// -1 for an unknown id.
  static int GetContestCycle(const std::string& id);
  static std::optional<DateTime> TryGetContestStart(const std::string& id);
  static std::optional<DateTime> TryGetContestEnd(const std::string& id);
  /// Negative after the end.
  static std::optional<TimeSpan> TryGetContestTimeLeft(const std::string& id);
  /// The first day is 0; -1 when the start cannot be read.
  static std::optional<int> TryGetContestDay(const std::string& id);

  static std::optional<float> TryGetScore(const std::string& id, ContestType type, const std::string& player_id,
                                          int seed);
  /// Sorted means best first, with opponents ahead of the player on equal scores. Empty for an unknown id.
  std::vector<ContestantScore> GetContestPlayerScores(const std::string& id, ContestType type, bool sort, int round);
  /// From 1; 0 for one who is not in the contest, -1 for an unknown id.
  int GetContestantPlace(const std::string& id, const std::string& player_id, int round);
  /// The player's own.
  int GetContesPlace(const std::string& id, int round);
  /// Moves each opponent on by one step.
  void ForceUpdateScore(const std::string& id, ContestType type, int round, int seed);
  /// The first time before the end at which an opponent will pass this score.
  std::optional<Overtake> TryGetPlayerOvertakeNotificationTime(const std::string& id, ContestType type,
                                                               float current_score);

  /// Null when there are none; `index` 0 is first place.
  static const std::vector<ContestRewards>* TryGetContestRewards(ContestType type);
  static const ContestRewards* TryGetContestReward(const std::string& id, int index);
  /// Grants the reward of the player's place, again at every call: the caller dismisses the contest.
  const ContestRewards* TryClaimContestReward(const std::string& id);

 private:
  ContestData* JoinOrCreate(ContestType type);
  /// Those who take part in a round; one more is drawn than that.
  std::vector<std::string> Opponents(const std::string& id, ContestType type, int round);

  std::unique_ptr<IContestDataBaseService> ContestDataBaseService;
};

}  // namespace Pellmar::Contest
