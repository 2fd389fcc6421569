/*
 * Draws the help's two menu buttons. NeighborHelpButtonView offers a rewarded video, and when that
 * closes with the reward earned, it claims the help, plays an animation and tells its host. Its
 * look is worked out afresh from the controller and the ad state whenever either reports a change.
 * NeighborHelpFloatingButton is the teaser for players who have not reached the help.
 */
#include "offers/neighbor/neighbor_help_views.h"

#include "audio/audio_manager.h"
#include "core/extensions/string_extensions.h"
#include "gameplay/levels/level_packs_model.h"
#include "menus/overlay/main_menu_play_button.h"
#include "offers/neighbor/neighbor_help_controller.h"
#include "services/ads/ad_controller.h"
#include "services/ads/video_button_look.h"

namespace Pellmar::Offers {
namespace {

using Ads::AdController;

// The teaser runs from this level up to and including StartLevel. With a StartLevel of 10 it shows
// on levels 4 to 10.
constexpr int FirstShownLevel = 4;
constexpr float ClaimSoundDelay = 0.3F;

NeighborHelpController& Help() {
  return *NeighborHelpController::Instance();
}

}  // namespace

PELLMAR_REGISTER(NeighborHelpButtonView)
PELLMAR_REGISTER(NeighborHelpFloatingButton)

bool NeighborHelpButtonView::IsHelpEnabled() {
  return Help().CanClaimHelp() && AdController::IsRewardAdLoaded();
}

void NeighborHelpButtonView::OnEnable() {
  Listen(NeighborHelpController::OnTimerUpdate, &Self::TimerUpdate);
  Listen(NeighborHelpController::OnHelpAvailable, &Self::ButtonUpdate);
  Listen(AdController::Instance()->OnRewardedAdClosed, &Self::RewardedAdClosed);
  Listen(AdController::Instance()->OnRewardedAdLoaded, &Self::ButtonUpdate);
  Listen(AdController::Instance()->OnRewardedAdUnavailable, &Self::ButtonUpdate);
  Listen(PlayButton->OnClicked, &Self::PlayPressed);
  Listen(InfoButton->OnClicked, &Self::InfoPressed);
  // InfoPressed toggles this bool, so it has to start at false for the delayed call below to open
  // the info.
  Get<Animator>()->SetBool("Info", false);
  ButtonUpdate();
  if (!Help().ShowInfoAutomatically()) return;
  After(NeighborHelpController::DELAY_BEFORE_SHOWING_INFO_POPUP_AUTOMATICALLY, [this] { InfoPressed(); });
  // Noted when the popup is scheduled, not when it opens, so enabling the button again does not
  // schedule another.
  Help().InfoPopupShownFirstTime();
}

void NeighborHelpButtonView::ButtonUpdate() {
  Get<Animator>()->SetBool("Enabled", IsHelpEnabled());
  TimerUpdate();
}

void NeighborHelpButtonView::TimerUpdate() {
  // Once the wait is over, the text shows only while the video is missing.
  if (!Help().Model().CanClaimHelp()) return TimerText->SetTimeLeft(Help().TimeUntilHelpAvailable());
  const std::string_view key = Ads::WaitingVideoKey();
  TimerText->SetTextByValue(StringExtensions::ToUpper(Tessiv::GetLocal(std::string(key.empty() ? "LOADING" : key))));
}

void NeighborHelpButtonView::PlayPressed() {
  if (IsHelpEnabled())
    return AdController::Instance()->ShowRewardVideo({.RewardedAdType = RewardedAdType::NeighborHelp});
  // A tap on the greyed button asks for a video again.
  if (!Help().CanClaimHelp()) return;
  AdController::Instance()->RequestRewardedAd();
  ButtonUpdate();
}

void NeighborHelpButtonView::InfoPressed() {
  Get<Animator>()->SetBool("Info", !Get<Animator>()->GetBool("Info"));
}

void NeighborHelpButtonView::RewardedAdClosed(const Ads::RewardedAdInfo& info) {
  // A close that earned nothing for this offer, or that comes when the help cannot be claimed,
  // just refreshes the button.
  if (!info.Earned(RewardedAdType::NeighborHelp) || !Help().CanClaimHelp()) return ButtonUpdate();
  // The claim comes before the animation, because the level that uses it starts when the animation
  // ends.
  Help().ClaimHelp();
  Get<Animator>()->SetBool("Info", false);
  Get<Animator>()->SetTrigger("WatchAD");
  After(ClaimSoundDelay, [] { AudioManager::PlaySFX(AudioConsts::UI_NEIGBOURS_HELP_BUTTON_ANIMATION); });
  OnHelpClaimed();
}

bool NeighborHelpFloatingButton::HasOffer() const {
  return !NeighborHelpController::Unlocked() &&
         Gameplay::LevelPacksModel::Instance()->GetCurrentLevelNumber() >= FirstShownLevel;
}

void NeighborHelpFloatingButton::OnEnable() {
  // StartLevel is the last level without help, so a value of 10 announces level 11.
  UnlockLevelTextMesh->SetTextByKey("LEVEL_X", NeighborHelpController::StartLevel() + 1);
  Base::OnEnable();
}

void NeighborHelpFloatingButton::OnButtonClick() {
  Base::OnButtonClick();
  Pellmar::UI::MainMenuPlayButton::TryShowLevelBeginPopUp();
}

}  // namespace Pellmar::Offers
