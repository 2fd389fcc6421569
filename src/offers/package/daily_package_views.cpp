/*
 * Presents the daily package on the menu: a popup with one button per day of the cycle, and a
 * floating button that opens it. The popup is also a step of the menu chain, which can open it by
 * itself. A click on the unlocked day claims through the controller, whose event makes the popup
 * work out the state of its buttons again. Day, countdown and rewards are read from the
 * controller, not kept here.
 */
#include "offers/package/daily_package_views.h"

#include "audio/audio_manager.h"
#include "economy/rewards/tier_rewards_helper.h"
#include "gameplay/levels/level_packs_model.h"
#include "menus/home/menu_chain.h"
#include "menus/overlay/main_menu_play_button.h"
#include "menus/popups/gift_pop_up.h"
#include "offers/package/daily_package_controller.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::Offers {
namespace {

constexpr int FirstShownLevel = 6;

DailyPackageController& Package() {
  return *DailyPackageController::Instance();
}

// The popup marks itself shown when it is enabled, so opening it by the floating button also ends
// its turn in the chain for this run.
bool IsDue() {
  return DailyPackageController::CanShow() && !Package().HasShownPopUp() && Package().CanClaimPackage();
}

bool ShowPackage() {
  return static_cast<bool>(PopUpsManager::ShowPopUp(PopUpType::DailyPackage));
}

// Built during static initialization, so it takes the two functions themselves and does not touch
// the controller yet.
const MenuChainEntry Entry(MenuChainStep::DailyPackage, IsDue, ShowPackage);

// A time of 30 reads "30m", a multiplier of 2 reads "2x", and any other quantity is the bare
// number.
std::string CountOf(const Reward& reward) {
  if (reward.Category == RewardCategory::Time) return fmt::format("{}m", reward.Quantity);
  return fmt::format("{}{}", reward.Quantity, reward.Category == RewardCategory::Multiplier ? "x" : "");
}

}  // namespace

PELLMAR_REGISTER(DailyPackageDayButton)
PELLMAR_REGISTER(DailyPackagePopUpView)
PELLMAR_REGISTER(DailyPackageFloatingButtonView)

void DailyPackageDayButton::OnEnable() {
  Listen(DailyPackageController::OnTimerUpdate, &Self::RefreshTimer);
}

void DailyPackageDayButton::Initialize(DailyButtonState state, bool instant, const std::vector<Reward>& rewards) {
  // Comes first, because RefreshTimer below looks at the state to decide whether to write.
  SetState(state, instant);
  SetIcons(rewards);
  SetCount(rewards);
  SetNames(rewards);
  RefreshTimer();
}

void DailyPackageDayButton::SetState(DailyButtonState state, bool instant) {
  State = state;
  Animator()->SetBool("Instant", instant);
  Animator()->SetInteger("State", static_cast<int>(state));
  Button()->Interactable = state == DailyButtonState::Unlocked;
}

void DailyPackageDayButton::SetIcons(const std::vector<Reward>& rewards) const {
  for (std::size_t i = 0; i < RewardIcons.size(); ++i) {
    // Icons beyond the rewards are switched off, so a day with no stored rewards shows none.
    RewardIcons[i]->SetActive(i < rewards.size());
    if (i < rewards.size()) RewardIcons[i]->Sprite = DailyPackageController::GetRewardSprite(rewards[i].RewardType);
  }
}

void DailyPackageDayButton::SetCount(const std::vector<Reward>& rewards) const {
  // The shorter list sets the limit, so neither is read past its end.
  for (std::size_t i = 0; i < std::min(RewardCounts.size(), rewards.size()); ++i)
    RewardCounts[i]->SetText(CountOf(rewards[i]));
}

void DailyPackageDayButton::SetNames(const std::vector<Reward>& rewards) const {
  for (std::size_t i = 0; i < RewardNames.size(); ++i) {
    // A name appears just for types that are new to the player. The index is tested first, which
    // keeps the lookup inside the list.
    const bool named = i < rewards.size() && Rewards::TierRewardsHelper::IsNewToPlayer(rewards[i].RewardType);
    RewardNames[i]->SetActive(named);
    if (named) RewardNames[i]->SetTextByKey(std::string(Rewards::TierRewardsHelper::NameKey(rewards[i].RewardType)));
  }
}

void DailyPackageDayButton::RefreshTimer() const {
  // The tick reaches each enabled day button, but the countdown belongs to the one day being
  // awaited. A button may also have no timer text.
  if (!TimerText || State != DailyButtonState::Unlocking) return;
  TimerText->SetTimeLeft(Package().TimeUntilPackageClaim());
}

void DailyPackageDayButton::Reset() const {
  Animator()->Rebind();
  Animator()->Update(0);
}

void DailyPackageDayButton::OnButtonClick() {
  Base::OnButtonClick();
  if (State != DailyButtonState::Unlocked) return;
  // The popup hears of the claim and refreshes every button, this one included.
  const std::vector<Reward> rewards = Package().ClaimPackage();
  // Nothing was granted, so there is no gift to show and no sound to play.
  if (rewards.empty()) return;
  PopUpsManager::ShowPopUp<Pellmar::PopUps::GiftPopUp>()->Init(rewards, "Daily Package");
  AudioManager::PlaySFX(AudioConsts::GIFT_REWARD_CLAIM);
}

void DailyPackagePopUpView::OnEnable() {
  Base::OnEnable();
  Listen(DailyPackageController::OnPackageClaimed, [this] { RefreshButtons(false); });
  // Covers a popup that is still open when midnight comes.
  Listen(DailyPackageController::OnPackageUnlocked, [this] { RefreshButtons(false); });
  Package().Shown();
  // The first drawing is instant, so opening the popup does not replay the changes of state; later
  // refreshes animate them.
  RefreshButtons(true);
}

void DailyPackagePopUpView::RefreshButtons(bool instant) {
  for (int day = 0; day < std::ssize(DailyButtons); ++day)
    DailyButtons[day]->Initialize(GetState(day), instant, GetRewards(day));
  Message->SetTextByKey(Package().CanClaimPackage() ? "DAILY_PACKAGE_CLAIM" : "DAILY_PACKAGE_LOCKED");
}

DailyButtonState DailyPackagePopUpView::GetState(int index) {
  const int today = Package().Day();
  const bool claimable = Package().CanClaimPackage();
  // After the last claim of a cycle the day wraps to 0, which alone would look like a fresh start.
  // With 7 days and 7 claims, 7 % 7 is 0, and all days show as claimed until the next package is
  // due. The test on the total keeps a new player, with 0 claims, out of this case.
  const bool cycle_complete = today == 0 && Package().TotalDays() >= Package().Max() && !claimable;
  // With today at 2 and nothing claimable, days 0 and 1 are claimed, day 2 is unlocking and day 3
  // onwards is locked.
  if (cycle_complete || index < today) return DailyButtonState::Claimed;
  if (index > today) return DailyButtonState::Locked;
  return claimable ? DailyButtonState::Unlocked : DailyButtonState::Unlocking;
}

std::vector<Reward> DailyPackagePopUpView::GetRewards(int index) {
  return Package().GetClaimedRewards(index);
}

bool DailyPackagePopUpView::GiftClosed() {
  return !PopUpsManager::IsOpen(PopUpType::Gift);
}

void DailyPackagePopUpView::Reset() {
  for (const auto& button : DailyButtons) button->Reset();
  // Follows the resets, so that each button is given its state again.
  RefreshButtons(false);
}

void DailyPackagePopUpView::AppearSound() {
  AudioManager::PlaySFX(AudioConsts::UI_DAILY_PACKAGE_POPUP);
}

bool DailyPackageFloatingButtonView::HasOffer() const {
  if (Gameplay::LevelPacksModel::Instance()->GetCurrentLevelNumber() < FirstShownLevel) return false;
  // A package switched off has no lock to show either.
  if (!DailyPackageController::Config().Enabled) return false;
  // Either the package can be shown, or its lock is. With a StartLevel of 10, levels 6 to 9 show
  // the lock. Once unlocked, a MaxDays of 0 hides the button.
  return DailyPackageController::CanShow() || !DailyPackageController::Unlocked();
}

void DailyPackageFloatingButtonView::ShownOrHidden(bool shown) {
  // The countdown ticks only while a package is awaited.
  if (shown && !Package().CanClaimPackage()) ShowTimeLeft(Package().TimeUntilPackageClaim());
}

void DailyPackageFloatingButtonView::OnEnable() {
  Listen(DailyPackageController::OnTimerUpdate, [this] { ShowTimeLeft(Package().TimeUntilPackageClaim()); });
  Listen(DailyPackageController::OnPackageUnlocked, &Self::Refresh);
  Listen(DailyPackageController::OnPackageClaimed, &Self::Refresh);
  // Sets the animator and the label before the base class decides whether to show the button.
  Refresh();
  Base::OnEnable();
}

void DailyPackageFloatingButtonView::Refresh() {
  DailyPackageButtonAnimator->SetBool("Claim", Package().CanClaimPackage());
  DailyPackageButtonAnimator->SetBool("Locked", !DailyPackageController::Unlocked());
  // StartLevel is itself the first level with packages, so it is shown as it stands.
  UnlockLevelTextMesh->SetTextByKey("LEVEL_X", DailyPackageController::StartLevel());
}

void DailyPackageFloatingButtonView::OnButtonClick() {
  // While locked, the click leads to the level popup and skips both the base handling and the
  // package.
  if (!DailyPackageController::Unlocked()) return Pellmar::UI::MainMenuPlayButton::TryShowLevelBeginPopUp();
  Base::OnButtonClick();
  ShowPackage();
}

}  // namespace Pellmar::Offers
