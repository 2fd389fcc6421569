/*
 * Leads the player through the tower's pop-ups. Three menu chain entries pair a condition with an
 * action: the first milestone, a new contest and the unlocking. Flags on the controller and in the
 * save decide what is due, and the actions or the pop-ups they lead to change those flags so that
 * a step does not come up again. The pop-ups themselves mostly pass the player on, to the tower's
 * tab, to the crafting of a support or to the next pop-up.
 */
#include "events/boxtower/popups/box_tower_pop_ups.h"

#include "audio/audio_manager.h"
#include "core/coroutine_manager.h"
#include "core/extensions/debug_extensions.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/boxtower/tab/box_tower_tab.h"
#include "menus/home/menu_chain.h"
#include "menus/overlay/main_menu_play_button.h"
#include "save/player_save.h"
#include "ui/popups/pop_up_buttons.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::BoxTower {
namespace {

using Rules = BoxTowerController;

constexpr float ContestInfoDelay = 2;
constexpr int WelcomeBoxes = 3;

void ShowTowerTab() {
  TabController::Instance()->ShowTab(TabType::BoxTower);
}

void ShowContestInfo() {
  const Ref<PopUp> info = PopUpsManager::ShowPopUp(PopUpType::BoxTowerWeeklyContestInfo);
  // Without a pop-up there is nothing to attach the follow-up to, so the tab's introduction is not
  // started from here.
  if (!info) return Log::Warning("The contest's information is open already");
  info->OnClosed.Once(info, [] {
    if (const auto tab = TabController::Instance()->GetTab<BoxTowerTab>()) tab->ShowTowerLevelFTUE();
  });
}

void StartSupportTutorial() {
  // Set first, as this flag is what keeps both the menu chain and the milestone pop-up from
  // starting the tutorial again.
  Rules::SetSupportCraftingFTUE(true);
  if (const auto crafting = PopUpsManager::ShowPopUp<SupportCraftingPopUp>()) {
    crafting->Initialize(true);
    // Initialize(true) hides the close buttons; this turns off the system's back input as the
    // other way out.
    crafting->SetSystemBackInput(false);
  }
  PopUpsManager::ShowPopUp(PopUpType::BoxTowerSupportCraftingInfo);
}

bool IsFirstMilestoneDue() {
  // Stays due until StartSupportTutorial sets the flag, because the entry's own action only shows
  // the tower's tab.
  return Rules::Unlocked() && !Rules::SupportCraftingFTUE() && Rules::MilestoneReached();
}

bool IsUnlockDue() {
  return Rules::Unlocked() && !PlayerSave::Instance()->BoxTowerFTUE();
}

bool ShowUnlock() {
  Rules& rules = *Rules::Instance();
  rules.CheckNewContest();
  PopUpsManager::ShowPopUp(PopUpType::BoxTowerUnlocked);
  rules.AddTowerHeight(WelcomeBoxes);
  // The unlocking already introduces this contest. Were the flag left set, the NewContest entry
  // would announce it as well.
  rules.JustStartedContest = false;
  // Makes IsUnlockDue false from now on, so the welcome boxes are given once.
  PlayerSave::Instance()->SetBoxTowerFTUE(true);
  return true;
}

const MenuChainEntry FirstMilestone(MenuChainStep::TowerMilestone, IsFirstMilestoneDue, [] {
  ShowTowerTab();
  return true;
});
const MenuChainEntry NewContest(
    MenuChainStep::TowerNewContest, [] { return Rules::Instance()->JustStartedContest; },
    [] {
      NewChallengePopUp::Announce();
      return true;
    });
const MenuChainEntry Unlock(MenuChainStep::TowerUnlocked, IsUnlockDue, ShowUnlock);

}  // namespace

PELLMAR_REGISTER(BoxTowerMilestonePopUp)
PELLMAR_REGISTER(BuildSupportButton)
PELLMAR_REGISTER(CraftSupportInfoButton)
PELLMAR_REGISTER(SupportCraftingPopUp)
PELLMAR_REGISTER(BoxTowerUnlockedPopUp)
PELLMAR_REGISTER(BoxTowerLockedPopUp)
PELLMAR_REGISTER(NewChallengePopUp)

void BoxTowerMilestonePopUp::Close() {
  // When one contest has ended and the next has begun, the new one is announced before any
  // tutorial starts. Announce clears JustStartedContest, so the menu chain does not repeat it.
  if (Rules::Instance()->JustEndedContest && Rules::Instance()->JustStartedContest) NewChallengePopUp::Announce();
  if (!Rules::SupportCraftingFTUE()) StartSupportTutorial();
  Base::Close();
}

void CraftSupportInfoButton::OnButtonClick() {
  Base::OnButtonClick();
  PopUpsManager::ShowPopUp(PopUpType::BoxTowerSupportCraftingInfo);
}

void SupportCraftingPopUp::OnEnable() {
  Base::OnEnable();
  Listen(BuildSupportButton->OnClicked, &SupportCraftingPopUp::OnBuildSupportButtonClicked);
  Refresh();
}

void SupportCraftingPopUp::Initialize(bool free) {
  Free = free;
  // OnEnable has its own Refresh, but Free may change after the pop-up is shown, so everything
  // that depends on it is drawn again.
  Refresh();
}

void SupportCraftingPopUp::Refresh() const {
  for (const auto& button : GetAllInChildren<PopUpCloseButton>(Search::All)) button->SetActive(!Free);
  const bool enabled = Rules::CanBuildSupport(Free);
  BuildSupportButton->SetButtonEnabled(enabled, true);
  UpdateButtonState(enabled ? 0 : 1);

  // Both lists rely on their order in the data: the paid display comes first and the free one
  // second, and `at` throws if either is missing.
  CostGos.at(0)->SetActive(!Free);
  CostGos.at(1)->SetActive(Free);
  for (const Ref<Text>& text : Cost) text->SetNumber(Free ? 0 : Rules::GetRequiredCoins());

  const int stock = Rules::BoxTowerBoards();
  const int boards = Free ? 0 : Rules::GetRequiredBoards();
  // A free support needs 0 boards, so the bar is full and the division is skipped. With 3 of 4
  // boards it shows 0.75; with 6 of 4 it stops at 1 while the text still reads 6/4.
  const float fill = boards > 0 ? Clamp01(static_cast<float>(stock) / static_cast<float>(boards)) : 1;
  for (const Ref<Image>& bar : ProgressBars) bar->FillAmount = fill;
  for (const Ref<Text>& text : ProgressTextMeshes) text->SetText(fmt::format("{0}/{1}", stock, boards));
}

void SupportCraftingPopUp::UpdateButtonState(int state) const {
  // Exactly the entry at `state` is active, so a state outside the list hides them all.
  for (int index = 0; index < std::ssize(ButtonStates); ++index) ButtonStates[index]->SetActive(index == state);
}

void SupportCraftingPopUp::OnBuildSupportButtonClicked() {
  if (Rules::Instance()->TryBuildSupport(Free)) {
    ShowTowerTab();
    // Back to the paid form once the free support is built, unless Initialize asks for a free one
    // again.
    Free = false;
  }
  Close();
}

void SupportCraftingPopUp::AppearSound() {
  AudioManager::PlaySFX(AudioConsts::BOX_TOWER_CRAFTING_SUPPORT_POPUP);
}

void BoxTowerUnlockedPopUp::OnEnable() {
  Base::OnEnable();
  DebugExtensions::Log(this, "OnEnable()");
}

void BoxTowerUnlockedPopUp::OnDisable() {
  DebugExtensions::Log(this, "OnDisable()");
}

void BoxTowerUnlockedPopUp::OnLetsGoClicked() {
  DebugExtensions::Log(this, "OnLetsGoClicked()");
  ShowTowerTab();
  DelayedCallsManager::WaitForSeconds(ShowContestInfo, ContestInfoDelay, this);
  // Calls the base directly, since this class's Close comes back to this method and would recurse
  // without end.
  Base::Close();
}

void BoxTowerUnlockedPopUp::Close() {
  DebugExtensions::Log(this, "Close()");
  // Closing counts as pressing the button, so both ways lead to the tower's tab and the contest's
  // information.
  OnLetsGoClicked();
}

void BoxTowerLockedPopUp::OnEnable() {
  Base::OnEnable();
  Listen(PlayButton->OnClicked, &BoxTowerLockedPopUp::OnClickPlay);
}

void BoxTowerLockedPopUp::OnClickPlay() {
  Close();
  Pellmar::UI::MainMenuPlayButton::TryShowLevelBeginPopUp();
}

void NewChallengePopUp::Announce() {
  PopUpsManager::ShowPopUp<NewChallengePopUp>();
  Rules::Instance()->NewContest();
  // Cleared last, so it ends false whatever NewContest does to it, and the menu chain's NewContest
  // entry is no longer due.
  Rules::Instance()->JustStartedContest = false;
}

void NewChallengePopUp::PlayPressed() {
  ShowTowerTab();
  Close();
}

}  // namespace Pellmar::BoxTower
