/*
 * Drives a contest of levels won in a row, from start-up to its results. Level wins and losses go
 * straight to the model, while CheckNewContest compares the scheduled contest with the one the
 * player is in and starts or ends it. The menu chain brings up the results or the start of a round
 * when due. Closing the main popup settles what comes next: an ended contest is dismissed, a
 * finished round is reset.
 */
#include "contests/shopping_run/shopping_run_controller.h"

#include "contests/shopping_run/shopping_run_pop_ups.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "menus/home/menu_chain.h"
#include "save/player_save.h"
#include "services/analytics/analytics_manager.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::ShoppingRun {
namespace {

using Contests = Contest::ContestsSystemController;
using Run = ShoppingRunController;

bool AreResultsDue() {
  return Run::Unlocked() && Run::IsInContest() && Run::IsContestEnded();
}

bool ShowResults() {
  Run::Instance()->OpenContestPopUp();
  return true;
}

bool IsRoundStartDue() {
  return Run::Unlocked() && !PlayerSave::Instance()->ShoppingRunRoundStarted();
}

// Without a live contest there is nothing to show, except to a player whose first contest is still
// to be unlocked: CheckNewContest then starts one, so it has to run before the popup opens.
bool ShowRoundStart() {
  if (!Run::ContestLive() && Run::ContestUnlocked()) return false;
  Run::Instance()->CheckNewContest();
  Run::OpenRoundStartPopUp();
  // IsRoundStartDue reads this flag, so the chain does not offer the same start again while it is
  // set.
  PlayerSave::Instance()->SetShoppingRunRoundStarted(true);
  return true;
}

const MenuChainEntry Results(MenuChainStep::ShoppingRunContestEnded, AreResultsDue, ShowResults);
const MenuChainEntry RoundStart(MenuChainStep::ShoppingRunRoundStart, IsRoundStartDue, ShowRoundStart);

}  // namespace

PELLMAR_REGISTER(ShoppingRunController)

void ShoppingRunController::OnEnable() {
  Listen(Gameplay::LevelController::OnLevelComplete, Model::LevelCompleted);
  Listen(Gameplay::LevelController::OnLevelLost, Model::LevelFailed);
}

void ShoppingRunController::Initialize() {
  if (!Unlocked()) return;
  // Only a player who stands right at the unlock level gets a first contest that begins today.
  if (!ContestUnlocked() && Gameplay::LevelPacksModel::Instance()->GetCurrentLevelNumber() > StartLevel())
    Model::SetContestUnlocked();
  Model::ReevaluateAdversariesScores();
  // An ended contest that is not yet dismissed must skip CheckNewContest, which could replace it
  // before the player has seen the results.
  if (ContestState() != ContestState::Ended || IsCurrentContestDismissed()) return CheckNewContest();
  // One popup at a time: behind what start-up has already opened, the menu's chain brings the results.
  if (!PopUpsManager::PopUpOpen()) OpenContestPopUp();
}

// Does nothing while the scheduled contest is the one the player is in. When none is scheduled the
// old one is ended, and otherwise a contest is started. The first time overrides both tests, so a
// newly unlocked player gets a start even with an empty schedule.
void ShoppingRunController::CheckNewContest() const {
  const std::string current = Contests::Instance()->GetCurrentContest(ContestType::ShoppingRun);
  const bool first_time = !ContestUnlocked() && Unlocked();
  if (current == CurrentContestID() && !first_time) return;
  if (current.empty() && !first_time) {
    // Logged before the model ends the contest, so the round and the attempts are those of the run
    // just finished.
    Analytics::AnalyticsManager::LogShoppingRunContestFinished(CurrentRound(), RoundAttempts());
    Model::EndWeeklyContest();
  } else {
    Model::StartWeeklyContest();
  }
  OnContestChanged();
}

void ShoppingRunController::OpenContestPopUp() {
  // When no popup comes back, one that is still held is kept and set up again below.
  if (const auto shown = PopUpsManager::ShowPopUp(PopUpType::ShoppingRunMain))
    ContestPopUp = shown.As<ShoppingRunContestPopUp>();
  if (!ContestPopUp) return;
  ContestPopUp->Initialize(CurrentContestID());
  ContestPopUp->SetSystemBackInput(true);
  ContestPopUp->OnClosed.Subscribe(this, &Self::ContestPopUpClosed);
}

void ShoppingRunController::OpenRoundStartPopUp() {
  PopUpsManager::ShowPopUp(PopUpType::ShoppingRunRoundStart);
}

void ShoppingRunController::ContestPopUpClosed(const Ref<PopUp>& popup) {
  popup->OnClosed.Unsubscribe(this);
  ContestPopUp = nullptr;
  OnContestPopUpClosed();
  // The end of the contest goes before the end of a round: when both have come, the round is not
  // reset.
  if (ContestState() == ContestState::Ended) {
    // Dismissal is what makes Initialize pass over an ended contest instead of opening its results
    // again.
    Contests::DimsissContest(CurrentContestID());
    CheckNewContest();
  } else if (RoundState() == RoundState::Finished) {
    ChangeRound(Model::ResetRound);
    OpenRoundStartPopUp();
  }
}

// The change runs between the two events, so listeners of the first can still read the old round
// and those of the second find the new one.
void ShoppingRunController::ChangeRound(const Action& change) const {
  OnRoundChanging();
  change();
  OnRoundChanged();
}

// None counts as ended too, so a player whose contest is no longer known still has results due.
bool ShoppingRunController::IsContestEnded() {
  const auto state = Contests::GetContestState(CurrentContestID());
  return state == ContestState::None || state == ContestState::Ended;
}

bool ShoppingRunController::IsCurrentContestDismissed() {
  return Contests::IsCurrentContestDismissed(ContestType::ShoppingRun);
}

// Gives -1 when the contest has no day.
int ShoppingRunController::ContestDay() {
  return Contests::TryGetContestDay(CurrentContestID()).value_or(-1);
}

int ShoppingRunController::ContestWeek() {
  return Contests::GetContestCycle(CurrentContestID());
}

TimeSpan ShoppingRunController::ContestTimeLeft() {
  return Contests::TryGetContestTimeLeft(CurrentContestID()).value_or(TimeSpan());
}

std::optional<DateTime> ShoppingRunController::ContestDateTimeStart() {
  return Contests::TryGetContestStart(CurrentContestID());
}

void ShoppingRunController::TestFinishRound() const {
  ChangeRound(Model::GiveUpAttempt);
  OpenRoundStartPopUp();
}

void ShoppingRunController::TestEventEnd() const {
  Contests::TestEventEnd(CurrentContestID());
  OnTestContestEnd();
}

}  // namespace Pellmar::ShoppingRun
