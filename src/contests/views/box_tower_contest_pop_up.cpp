/*
 * Shows the ranking of one box tower contest and leads the player out of it once it has ended. The
 * menu chain opens it for an ended contest and calls Initialize, which fixes the contest id and
 * builds the rows once; after that, Refresh updates the timer, the button and the close buttons.
 * Events and the popup's own timer go through Tick, which holds them back until the popup can take
 * input. An ended contest is left by claiming, then dismissing it, then looking for the next one.
 */
#include "contests/views/box_tower_contest_pop_up.h"

#include "audio/audio_manager.h"
#include "contests/players/player_data_system_controller.h"
#include "contests/views/contest_timer.h"
#include "core/coroutine_manager.h"
#include "core/extensions/scene_object_extensions.h"
#include "core/extensions/ui_extensions.h"
#include "engine/canvas/layout.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "menus/home/menu_chain.h"
#include "menus/overlay/main_menu_play_button.h"
#include "menus/popups/gift_pop_up.h"
#include "save/base_player_save.h"
#include "ui/popups/pop_up_buttons.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::Contest {
namespace {

using BoxTower::BoxTowerController;

bool HasEnded() {
  return BoxTowerController::Unlocked() && BoxTowerController::IsInContest() && BoxTowerController::IsContestEnded();
}

const MenuChainEntry Results(MenuChainStep::TowerContestEnded, HasEnded, [] {
  const auto popup = PopUpsManager::ShowPopUp(PopUpType::BoxTowerWeeklyContest).As<BoxTowerContestPopUp>();
  // Has to follow at once, since the popup does not know its contest until then and OnUpdate logs
  // an error while it is not initialized.
  if (popup) popup->Initialize(BoxTowerController::CurrentContestID());
  return static_cast<bool>(popup);
});

}  // namespace

PELLMAR_REGISTER(BoxTowerContestPopUp)

void BoxTowerContestPopUp::OnEnable() {
  Base::OnEnable();
  Listen(PlayButton->OnClicked, &Self::PlayButtonPressed);
  for (const auto& place : Podium()) Listen(place->OnDropdownActivate, &Self::OnDropdownActivate);
  Listen(BasePlayerSave::OnChange, &Self::Tick);
  Listen(BoxTowerController::Instance()->OnContestChanged, &Self::Tick);
  Listen(BoxTowerController::Instance()->OnNewContest, &Self::Tick);
}

// The id comes first because the state and the ranking are both looked up by it. Refresh is called
// directly: Tick would do nothing while input is still disabled, and the texts would stay unset.
void BoxTowerContestPopUp::Initialize(const std::string& contest_id) {
  ContestID = contest_id;
  SetContestState(GetContestState());
  Initialized = true;
  InitializeContestViews(
      ContestsSystemController::Instance()->GetContestPlayerScores(ContestID, ContestType::BoxTower, true, 1));
  Refresh();
}

void BoxTowerContestPopUp::SetContestState(ContestState state) const {
  // The animator gets the state as a number, so the order of the values in ContestState has to
  // match its transitions.
  ContestAnimator->SetInteger("ContestState", static_cast<int>(state));
  if (state == ContestState::Ended) AudioManager::PlaySFX(AudioConsts::UI_EVENT_COMPLETE);
}

void BoxTowerContestPopUp::EventStateChanged(const std::string& contest_id, ContestState state) const {
  if (contest_id == ContestID) SetContestState(state);
}

void BoxTowerContestPopUp::InitializeContestViews(std::vector<ContestantScore> scores) {
  Scores = std::move(scores);
  for (int index = 0; const auto& place : Podium()) {
    // With two scores and a podium of three, the third place is hidden.
    place->SetActive(index < std::ssize(Scores));
    if (index < std::ssize(Scores)) InitializeContestView(*place, index);
    ++index;
  }

  SceneObjectExtensions::ClearChildrenImmediate(*ContestViewContainer);
  Ref<ContestView> own_row;
  // The list starts again from index 0, so those on the podium have a row here as well.
  for (int index = 0; index < std::ssize(Scores); ++index) {
    const Ref<ContestView> row = ContestViewTemplate.Instantiate(ContestViewContainer);
    if (InitializeContestView(*row, index)) own_row = row;
  }
  Layout::Rebuild(*ContestViewContainer);
  if (!own_row) return;
  // Scrolling waits a frame so that the rebuilt rows have their positions.
  DelayedCallsManager::WaitForNextFrame(
      [list = ScrollRect, own_row] { ScrollRectExtensions::FocusOnElement(*list, own_row->GetNode()); }, own_row);
}

// The index counts from 0 and serves both as the place and as the index of the reward. True marks
// the player's own row, which the list then scrolls to.
bool BoxTowerContestPopUp::InitializeContestView(ContestView& view, int index) const {
  const auto& [tag, score] = Scores[index];
  const PlayerData* profile = Player::PlayerDataSystemController::Instance()->GetPlayerData(tag);
  return profile != nullptr &&
         view.Initialize(*profile, score, index, ContestsSystemController::TryGetContestReward(ContestID, index));
}

void BoxTowerContestPopUp::OnDropdownActivate(const Ref<ContestView>& view, bool active) const {
  for (const auto& place : Podium()) {
    // Only an opening closes the others. A closing is ignored, so the calls made here cannot set
    // off another round.
    if (active && place != view) place->SetRewardsDropdown(false);
  }
}

void BoxTowerContestPopUp::OnUpdate() {
  if (!Initialized) Log::Error("PopUp not Initialized: {}", GetNode().Name());
}

void BoxTowerContestPopUp::InputLocked(bool locked) {
  Base::InputLocked(locked);
  // Catches up on whatever Tick turned away while input was locked, and starts the timer again.
  if (!locked) Tick();
}

void BoxTowerContestPopUp::Tick() {
  tick_.Cancel();
  // While it fades, an ended contest has already made way for the next.
  if (!Initialized || !InputEnabled || !IsActiveAndEnabled()) return;
  Refresh();
}

// Sets one timer for the next moment at which something shown will change: the start of a coming
// contest, the next change of the time left, or the end if there is no timer text. An ended
// contest sets none, so the updates stop by themselves.
void BoxTowerContestPopUp::Refresh() {
  tick_.Cancel();
  const ContestState state = GetContestState();
  std::optional<DateTime> next;
  if (state == ContestState::Future) next = ContestsSystemController::TryGetContestStart(ContestID);
  if (TimerText) {
    if (const std::optional<TimeSpan> left = TimerUpdate(state)) next = NextChangeOf(*left);
  } else if (state == ContestState::Live) {
    next = ContestsSystemController::TryGetContestEnd(ContestID);
  }
  if (next && IsActiveAndEnabled()) tick_.Set(*next, [this] { Tick(); });
  if (PlayButtonText && state == ContestState::Live) {
    PlayButtonText->SetTextByKey("PLAY");
  } else if (PlayButtonText) {
    // With a podium of three, rank 3 is offered the prize and rank 4 only a way on.
    PlayButtonText->SetTextByKey(Rank() > std::ssize(Podium()) ? "CONTINUE" : "CLAIM_PRIZE");
  }
  for (const auto& close : GetAllInChildren<PopUpCloseButton>(Search::All))
    close->SetActive(state != ContestState::Ended);
}

// TimerText must be set, which Refresh checks before the call. No value means there is no
// countdown to wake up for.
std::optional<TimeSpan> BoxTowerContestPopUp::TimerUpdate(ContestState state) const {
  if (state == ContestState::Live) return ShowTimeLeft(*TimerText, ContestID);
  TimerText->SetTextByKey("FINISHED");
  return std::nullopt;
}

void BoxTowerContestPopUp::PlayButtonPressed() {
  const ContestState state = GetContestState();
  if (state == ContestState::Future) return;
  // TryEndContest closes the popup itself, so the Close below must not run as well.
  if (state == ContestState::Ended) return TryEndContest();
  if (state == ContestState::Live) Pellmar::UI::MainMenuPlayButton::TryShowLevelBeginPopUp();
  Close();
}

void BoxTowerContestPopUp::OnSystemBackHandler() {
  // The back button claims an ended contest just as the play button does, so leaving this way does
  // not lose the prize.
  if (InputEnabled && SystemBackButton && GetContestState() == ContestState::Ended) return TryEndContest();
  Base::OnSystemBackHandler();
}

// The claim has to come before Close, which dismisses the contest and may put the next one in its
// place, after which the id would no longer be found. A place without a reward skips only the gift
// popup.
void BoxTowerContestPopUp::TryEndContest() {
  if (const ContestRewards* prize = ContestsSystemController::Instance()->TryClaimContestReward(ContestID))
    PopUpsManager::ShowPopUp<Pellmar::PopUps::GiftPopUp>()->Init(prize->TierRewards, "Contest_BoxTower");
  TabController::Instance()->ShowTab(TabType::BoxTower);
  Close();
}

void BoxTowerContestPopUp::Close() {
  if (GetContestState() == ContestState::Ended) {
    // Dismissal comes before the check, because an ended contest stays the current one until it is
    // dismissed and would block the next.
    ContestsSystemController::DimsissContest(ContestID);
    BoxTowerController::Instance()->CheckNewContest();
  }
  Base::Close();
}

void BoxTowerContestPopUp::OpenInfo() {
  PopUpsManager::ShowPopUp(PopUpType::BoxTowerWeeklyContestInfo);
}

void BoxTowerContestPopUp::AppearSound() {
  AudioManager::PlaySFX(AudioConsts::BOX_TOWER_WEEKLY_CONTEST_POPUP);
}

}  // namespace Pellmar::Contest
