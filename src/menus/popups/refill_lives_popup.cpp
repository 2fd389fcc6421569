/*
 * Two events end in `Refill`: a rewarded video that earned lives, and a purchase of the refill.
 * `Refill` grants the lives, logs the gain with the current level and closes the popup. Until then
 * `Refresh` sets what is on offer, once on enabling and again whenever a rewarded ad loads, so a
 * video that arrives late still brings up its button.
 */
#include "menus/popups/refill_lives_popup.h"

#include "config/config_controller.h"
#include "config/general_settings_config.h"
#include "economy/coins/economy_system_controller.h"
#include "economy/lives/lives_system_controller.h"
#include "economy/rewards/tier_rewards_helper.h"
#include "gameplay/levels/level_controller.h"
#include "offers/banners/banner_offer_view.h"
#include "offers/banners/banner_offers_controller.h"
#include "services/ads/ad_controller.h"
#include "services/analytics/analytics_manager.h"

namespace Pellmar::PopUps {
namespace {

using Ads::AdController;
using Economy::EconomySystemController;
using Gameplay::LivesSystemController;

// The values of `RefillLivesMode`.
constexpr int VideoForEveryone = 0;
constexpr int VideoWhenShortOfCoins = 1;

}  // namespace

PELLMAR_REGISTER(RefillLivesPopup)

void RefillLivesPopup::OnEnable() {
  Base::OnEnable();
  Listen(EconomySystemController::OnPurchased, &RefillLivesPopup::OnPurchased);
  Listen(AdController::Instance()->OnRewardedAdLoaded, &RefillLivesPopup::Refresh);
  Listen(AdController::Instance()->OnRewardedAdClosed, &RefillLivesPopup::OnRewardedAdsClose);
  // A life gained or lost may start the countdown again.
  Listen(LivesSystemController::OnLivesNumberChanged, [this] { Timer->Refresh(); });
  Refresh();
}

void RefillLivesPopup::Refresh() {
  const int mode = Config<GeneralSettingsConfig>().RefillLivesMode;
  const bool loaded = AdController::IsRewardAdLoaded();
  // The two modes differ only in the coins: with a video loaded and enough coins for a refill,
  // mode 0 shows the button and mode 1 hides it. Under another value neither test matches, and the
  // button stays as it was.
  if (mode == VideoForEveryone) refillLivesRewardedAdButton->SetActive(loaded);
  if (mode == VideoWhenShortOfCoins) {
    const bool affordable = EconomySystemController::Instance()->CanPurchase(Purchase::RefillLives);
    refillLivesRewardedAdButton->SetActive(loaded && !affordable);
  }
  InitializeBannerView();
  InitializeTimer();
}

void RefillLivesPopup::InitializeBannerView() {
  BannerOfferView->Initialize(Offers::BannerOffersController::TryGetBannerOffer(
      [](const auto& offer) { return Rewards::TierRewardsHelper::IsLives(offer.Reward.RewardType); }));
}

void RefillLivesPopup::InitializeTimer() {
  Timer->Initialize([] { return LivesSystemController::Instance()->GetTimeUntilFreeLife(); });
}

void RefillLivesPopup::OnQuitClick() {
  // The popup is already told to close when the listeners of `OnQuit` run.
  Close();
  OnQuit();
}

void RefillLivesPopup::OnRewardedAdsClose(const Ads::RewardedAdInfo& info) {
  // An ad closed without this reward changes nothing, and the popup stays open.
  if (info.Earned(RewardedAdType::RefillLives)) Refill(info.Amount, "RewardedAd");
}

void RefillLivesPopup::OnPurchased(const PurchaseData& purchase) {
  if (purchase.Type != Purchase::RefillLives) return;
  const LivesSystemController& lives = *LivesSystemController::Instance();
  // A purchase fills up what is missing: with 2 lives of 5 it grants 3. The count has to be taken
  // before `Refill` adds to it.
  Refill(lives.MaxLives() - lives.Lives(), "Purchased");
}

void RefillLivesPopup::Refill(int lives, const std::string& reason) {
  LivesSystemController::Instance()->GainLives(lives);
  const int level = Gameplay::LevelController::Instance()->CurrentLevelNumber();
  Analytics::AnalyticsManager::LogLivesRefill(level, lives, reason);
  Close();
}

}  // namespace Pellmar::PopUps
