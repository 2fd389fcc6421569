/*
 * Drives one card of a chain from its display to its claim. The card's data and state are copied
 * when it is set up, and the press handler, the reward list and the currency amount work from
 * these copies. A press on an unlocked card grants a free reward or a bundle at once, and a
 * video's reward only when the video was earned. Each of these paths ends in the same claim step,
 * which moves the chain on through `ChainOffersController` and starts the claim animation.
 */
#include "offers/chains/chain_offer_view.h"

#include "audio/audio_manager.h"
#include "economy/rewards/tier_reward_controller.h"
#include "economy/rewards/tier_rewards_helper.h"
#include "offers/bundles/iap_controller.h"
#include "offers/chains/chain_offers_controller.h"
#include "services/ads/ad_controller.h"

namespace Pellmar::ChainOffers {

using Ads::AdController;
using Offers::IAPController;

PELLMAR_REGISTER(ChainOfferView)

void ChainOfferView::Initialize(const std::string& chain_offer_name, const ChainOffers::OfferData& offer,
                                ChainOffers::OfferState state, int index, bool instant) {
  ChainOffer = chain_offer_name;
  OfferData = offer;
  OfferState = state;
  Animator& animator = *Get<Animator>();
  animator.SetBool("Instant", instant);
  animator.SetInteger("State", static_cast<int>(state));
  animator.SetInteger("Index", index);

  // Reads `OfferData`, so it has to come after the copy above. Views beyond the card's rewards are
  // switched off: with 2 rewards and 4 views, views 2 and 3 are hidden.
  const std::vector<Reward> rewards = RewardsOnCard();
  RewardsCount = static_cast<int>(rewards.size());
  for (int i = 0; i < std::ssize(RewardViews); ++i) {
    RewardViews[i]->SetActive(i < RewardsCount);
    if (i < RewardsCount) RewardViews[i]->Initialize(rewards[i]);
  }
  // The enum value is the label's position, so `Ad`, which is 1, shows the second; `None` is -1
  // and shows none.
  for (int i = 0; i < std::ssize(ButtonTexts); ++i) ButtonTexts[i]->SetActive(i == static_cast<int>(offer.OfferType));
  ShowCurrency();
  if (!instant) return;
  HideRewardVFX();
  TextFeedbackEffect->SetActive(false);
}

std::vector<Reward> ChainOfferView::RewardsOnCard() const {
  if (OfferData.OfferType != OfferType::Paid) return {OfferData.Offer};
  std::vector<Reward> rewards;
  for (const Offers::IAPReward& line : IAPController::GetRewards(OfferData.OfferID)) {
    // A bundle line that does not convert to a reward is left out, so the card can show fewer
    // rewards than the bundle has lines.
    if (const auto reward = Offers::IAPControllerHelper::ToReward(line)) rewards.push_back(*reward);
  }
  return rewards;
}

void ChainOfferView::ShowCurrency() const {
  if (!CurrencyContainerGO) return;
  const int amount = ChainOffersController::GetCurrency(ChainOffer, OfferData.OfferType).Amount;
  // Testing the amount also hides the 0 of a type without currency and the -1 of an unknown chain.
  CurrencyContainerGO->SetActive(ChainOffersController::GetCurrencyEnabled(ChainOffer) && amount > 0);
  CurrencyRewardText->SetText(std::to_string(amount));
}

void ChainOfferView::ButtonPressed() {
  if (OfferState == OfferState::Locked) {
    ShowNotice("CHAIN_OFFERS_UNLOCK");
    LockedSound();
  }
  if (OfferState != OfferState::Unlocked) return;
  if (OfferData.OfferType == OfferType::Free) return TakeReward("ChainOffer_Free");
  if (OfferData.OfferType == OfferType::Ad) return WatchVideo();
  IAPController::Instance()->GrantBundle(OfferData.OfferID, true);
  Claim(OfferData.OfferID);
}

void ChainOfferView::ShowNotice(const std::string& key) const {
  TextFeedbackEffect->Replay();
  TextFeedbackEffect->Init(Tessiv::GetLocal(key));
}

void ChainOfferView::WatchVideo() {
  if (!AdController::IsRewardAdLoaded()) return ShowNotice("AD_NOT_LOADED");
  AdController& ads = *AdController::Instance();
  // Drops a handler still waiting from an earlier press, which would otherwise pay a second time
  // for one video.
  ads.OnRewardedAdClosed.Unsubscribe(this);
  ads.OnRewardedAdClosed.Once(this, [this](const Ads::RewardedAdInfo& info) {
    // Without an earned reward the card stays unlocked and can be pressed again.
    if (info.Earned(RewardedAdType::Lessons)) TakeReward("ChainOffer_Ad");
  });
  ads.ShowRewardVideo({.RewardedAdType = RewardedAdType::Lessons});
}

void ChainOfferView::TakeReward(const std::string& reason) {
  Rewards::TierRewardController::EvaluateReward(OfferData.Offer, reason, {}, true);
  Claim(Rewards::TierRewardsHelper::RewardID(OfferData.Offer));
}

void ChainOfferView::Claim(const std::string& offer_id) {
  // Set before anything else, so that a further press on this card no longer grants.
  OfferState = OfferState::Collected;
  ChainOffersController::TryClaimOffer(ChainOffer, OfferData.OfferType, offer_id);
  InitializeRewardVFXs(RewardsOnCard());
  RewardClaimed();
}

void ChainOfferView::RevealOffer() const {
  Get<Animator>()->SetTrigger("Reveal");
}

void ChainOfferView::RewardClaimed() const {
  Get<Animator>()->SetTrigger("Claim");
  AudioManager::PlaySFX(AudioConsts::GIFT_REWARD_CLAIM);
}

void ChainOfferView::InitializeRewardVFXs(const std::vector<Reward>& rewards) const {
  for (std::size_t i = 0; i < std::min(rewards.size(), RewardVFXs.size()); ++i) RewardVFXs[i]->Initialize(rewards[i]);
}

void ChainOfferView::RewardVFX(int index) const {
  index < RewardsCount ? RewardVFXs.at(index)->StartEffect() : RewardVFXs.at(index)->SetActive(false);
}

void ChainOfferView::HideRewardVFX() const {
  for (const auto& effect : RewardVFXs) effect->SetActive(false);
}

void ChainOfferView::UnlockSound() const {
  AudioManager::PlaySFX(AudioConsts::UI_MEMORY_LANE_LOCKER_UNLOCK);
}

void ChainOfferView::LockedSound() const {
  AudioManager::PlaySFX(AudioConsts::UI_CHAIN_OFFERS_LOCKER_SHAKING);
}

}  // namespace Pellmar::ChainOffers
