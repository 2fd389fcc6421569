/*
 * Leads the player through the race's popups. The announcement of a round opens the race on
 * closing, and the race's gift button previews the rewards or, after a win, pays them and goes on
 * to the next announcement. Round, scores and state are read from the controller and the model
 * when needed. The race popup also needs its contest id through Initialize once it is open, as its
 * timer and state events depend on it. A separate bar shows the standings.
 */
#include "contests/shopping_run/shopping_run_pop_ups.h"

#include "audio/audio_manager.h"
#include "contests/shopping_run/shopping_run_controller.h"
#include "economy/rewards/tier_reward_controller.h"
#include "engine/time/wall_clock.h"
#include "localization/tessiv_keys.h"
#include "menus/popups/gift_pop_up.h"
#include "save/base_player_save.h"
#include "ui/input/system_back.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::ShoppingRun {
namespace {

using Run = ShoppingRunController;

constexpr const char* RewardReason = "ShoppingRunRoundWon";

}  // namespace

PELLMAR_REGISTER(ShoppingRunPopUp)
PELLMAR_REGISTER(ShoppingRunContestPopUp)
PELLMAR_REGISTER(BottomBarPopUp)

void ShoppingRunPopUp::OnEnable() {
  Base::OnEnable();
  Listen(PlayButton->OnClicked, &Self::OnClickContinue);
  Refresh();
}

void ShoppingRunPopUp::Refresh() {
  RoundText->SetTextByInt(ShoppingRunModel::ScoresRound());
  // Written here because ShowLiveTimer leaves the text alone when the contest is not live.
  if (TimerText && !Run::ContestLive()) TimerText->SetTextByKey("FINISHED");
  RefreshTimer();
}

void ShoppingRunPopUp::RefreshTimer() {
  // Each alarm sets the next one. Once ShowLiveTimer gives no further moment, none is set and the
  // chain ends.
  tick_.Cancel();
  if (const auto next = ShowLiveTimer(TimerText)) tick_.Set(*next, [this] { RefreshTimer(); });
}

void ShoppingRunPopUp::Close() {
  Run::Instance()->OpenContestPopUp();
  Base::Close();
}

void ShoppingRunContestPopUp::OnEnable() {
  Base::OnEnable();
  Listen(GiftButton->OnClicked, &Self::GiftButtonClicked);
  Listen(GiftCloseButton->OnClicked, &Self::GiftCloseClicked);
  Listen(InformationButton->OnClicked, Run::OpenRoundStartPopUp);
  Listen(BasePlayerSave::OnChange, &Self::RefreshTimer);
  Listen(Run::Instance()->OnContestChanged, &Self::RefreshTimer);
  Listen(Run::Instance()->OnRoundChanged, &Self::RefreshTimer);
  Refresh();
  RefreshTimer();
}

void ShoppingRunContestPopUp::Initialize(const std::string& contest_id) {
  ContestID = contest_id;
  SetState(Run::RoundState());
  // The lanes take the unsorted scores because each keeps its index and later looks itself up in
  // that same order.
  FillContestants(ContestViews, Run::UnsortedScores(),
                  [](ContestView& lane, const PlayerData& profile, int index) { lane.Initialize(profile, index); });
  GiftCloseClicked();
  Initialized = true;
  // OnEnable has already run this, possibly before ContestID was known, so it is repeated with the
  // id in place.
  RefreshTimer();
}

void ShoppingRunContestPopUp::Refresh() const {
  RoundText->SetTextByInt(ShoppingRunModel::ScoresRound());
  ExplanationText->SetTextByInt(Run::NumberOfLevelsInRound());
  SetState(Run::RoundState());
}

void ShoppingRunContestPopUp::OnUpdate() {
  // Logs on every update until Initialize has been called with a contest id.
  if (!Initialized) Log::Error("PopUp not Initialized: {}", GetNode().Name());
}

void ShoppingRunContestPopUp::RefreshTimer() {
  tick_.Cancel();
  if (!TimerText || !IsActiveAndEnabled() || !Contest::ContestsSystemController::TryGetContestTimeLeft(ContestID))
    return;
  if (Run::ContestLive()) {
    if (const auto next = ShowLiveTimer(TimerText)) tick_.Set(*next, [this] { RefreshTimer(); });
    return;
  }
  TimerText->SetTextByKey("FINISHED");
  // One still to come is counted from its start.
  const std::optional<DateTime> start = Contest::ContestsSystemController::TryGetContestStart(ContestID);
  // When the alarm rings at the start, the same method runs again and the live branch takes over
  // the countdown.
  if (start && *start > WallClock::UtcNow()) tick_.Set(*start, [this] { RefreshTimer(); });
}

void ShoppingRunContestPopUp::SetState(RoundState state) const {
  // A score of 3 at the moment of defeat picks the LOST text. Failing another level afterwards
  // clears the score, and the next refresh picks BEATEN.
  if (DefeatText && state == RoundState::Finished) {
    DefeatText->SetTextByKey(ShoppingRunModel::PlayerScore() > 0 ? TessivKeys::SHOPPING_RUN_LOST
                                                                 : TessivKeys::SHOPPING_RUN_BEATEN);
  }
  // All rounds won is tested first, because the final score is not cleared and the round state can
  // still read Won.
  ShoppingRunModel::AllRoundsWon() ? ContestAnimator->SetTrigger(CLAIMED) : ShowRoundState(*ContestAnimator, state);
}

void ShoppingRunContestPopUp::EventStateChanged(const std::string& contest_id, ContestState /*state*/) const {
  if (contest_id == ContestID) SetState(Run::RoundState());
}

void ShoppingRunContestPopUp::GiftButtonClicked() {
  // Comes before the test for Won, which can still hold after the last round has been claimed. A
  // round that an opponent took offers neither a preview nor a payment.
  if (ShoppingRunModel::AllRoundsWon()) return;
  if (Run::RoundState() == RoundState::Won) return ClaimRound();
  if (Run::RoundState() != RoundState::Ongoing || !ShoppingRunRewardsView) return;
  ShoppingRunRewardsView->Initialize(Run::Rewards());
  ShoppingRunRewardsView->Show();
}

void ShoppingRunContestPopUp::GiftCloseClicked() const {
  if (ShoppingRunRewardsView) ShoppingRunRewardsView->Hide(true);
}

void ShoppingRunContestPopUp::ClaimRound() {
  ContestAnimator->SetTrigger(CLAIMED);
  // Must be read before SetRoundComplete, since the list follows the saved round. The same copy is
  // paid out and shown in the gift.
  const std::vector<Reward> rewards = Run::Rewards();
  // Paid and completed in one step, so that quitting over the open gift cannot leave the round claimable.
  Rewards::TierRewardController::EvaluateRewards(rewards, RewardReason);
  Run::Instance()->SetRoundComplete();
  const auto gift = PopUpsManager::ShowPopUp<Pellmar::PopUps::GiftPopUp>()->Init(rewards, RewardReason);
  gift->OnClosed.Once(this, [this] { GiftPopUpClosed(); });
}

void ShoppingRunContestPopUp::GiftPopUpClosed() {
  Close();
  // After the last round the contest counts as ended, so the race just closes with no new
  // announcement.
  if (Run::ContestLive()) Run::OpenRoundStartPopUp();
}

void ShoppingRunContestPopUp::AppearSound() {
  AudioManager::PlaySFX(AudioConsts::UI_SHOPPING_RUN_EVENT);
}

void BottomBarPopUp::Initialize() {
  // A trigger left pending from an earlier showing could otherwise play along with the Show fired
  // at the end.
  ResetTriggers();
  SetSystemBackInput(false);
  SystemBackManager::RemoveHandler(Get<SystemBackHandler>());
  // Filled before Show, so the bar does not appear with the previous standings.
  BottomBarView->InitializeContestViews();
  GetNode().SetAsLastSibling();
  Show();
}

void BottomBarPopUp::ResetTriggers() const {
  PopUpAnimator->ResetTrigger(SHOW_TRIGGER);
  PopUpAnimator->ResetTrigger(HIDE_TRIGGER);
}

}  // namespace Pellmar::ShoppingRun
