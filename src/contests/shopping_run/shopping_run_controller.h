#pragma once

#include "contests/shopping_run/shopping_run_model.h"
#include "ui/popups/pop_up.h"

namespace Pellmar::ShoppingRun {

class ShoppingRunContestPopUp;

/// Keeps the player in the current shopping run, feeds it the levels' results, and leads through its popups.
class ShoppingRunController : public SceneSingleton<ShoppingRunController> {
  PELLMAR_CLASS(ShoppingRunController, SceneSingleton<ShoppingRunController>)

 public:
  using Model = ShoppingRunModel;

  /// Around every win or restart of a round.
  Event<> OnRoundChanging;
  Event<> OnRoundChanged;
  Event<> OnContestChanged;
  Event<> OnContestPopUpClosed;
  Event<> OnTestContestEnd;

  /// After the contests, the opponents and the profiles.
  void Initialize();
  /// Ends the saved contest once it is no longer the current one, and starts the one that is.
  void CheckNewContest() const;
  void SetRoundComplete() const { ChangeRound(Model::SetRoundComplete); }
  void OpenContestPopUp();
  static void OpenRoundStartPopUp();

  static const ShoppingRunConfigs& Config() { return Model::Config(); }
  static Asset<Sprite> GreenTrollySprite() { return Model::ReferencesConfig().GreenTrolly; }
  static int StartLevel() { return Config().EventUnlockLevel; }
  static bool Unlocked() { return Model::Unlocked(); }
  /// The player has been in a shopping run.
  static bool ContestUnlocked() { return Model::SaveData().Unlocked; }

  static const std::string& CurrentContestID() { return Model::ContestID(); }
  static bool IsInContest() { return Model::IsInContest(); }
  static Pellmar::ContestState ContestState() { return Model::ContestState(); }
  static bool ContestLive() { return Model::ContestLive(); }
  /// By its dates alone, whatever the rounds.
  static bool IsContestEnded();
  static bool IsCurrentContestDismissed();
  /// Without a contest: -1, -1, zero and nothing.
  static int ContestDay();
  static int ContestWeek();
  static TimeSpan ContestTimeLeft();
  static std::optional<DateTime> ContestDateTimeStart();

  /// From 0.
  static int CurrentRound() { return Model::SaveData().CurrentRound; }
  static int RoundAttempts() { return Model::SaveData().RoundAttempts; }
  static int NumberOfLevelsInRound() { return Model::NumberOfLevelsInRound(); }
  static std::vector<Contest::ContestantScore> SortedScores() { return Model::SortedScores(); }
  static std::vector<Contest::ContestantScore> UnsortedScores() { return Model::UnsortedScores(); }
  static int Rank() { return Model::Rank(); }
  static ShoppingRun::RoundState RoundState() { return Model::RoundState(); }
  static std::vector<Reward> Rewards() { return Model::Rewards(); }

  void TestFinishRound() const;
  void TestEventEnd() const;

 private:
  void OnEnable() override;
  void ContestPopUpClosed(const Ref<PopUp>& popup);
  void ChangeRound(const Action& change) const;

  Ref<ShoppingRunContestPopUp> ContestPopUp;
};

}  // namespace Pellmar::ShoppingRun
