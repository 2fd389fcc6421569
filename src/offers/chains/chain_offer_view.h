#pragma once

#include "economy/rewards/simple_reward_view.h"
#include "offers/chains/chain_row.h"

namespace Pellmar::ChainOffers {

/// One card of a chain. Its animator has the bool "Instant", the integers "State" and "Index", and the triggers "Claim"
/// and "Reveal".
class ChainOfferView : public Component {
  PELLMAR_CLASS(ChainOfferView, Component)

 public:
  void Initialize(const std::string& chain_offer_name, const ChainOffers::OfferData& offer,
                  ChainOffers::OfferState state, int index, bool instant);
  void ButtonPressed();
  void RevealOffer() const;
  void RewardClaimed() const;

  // For the animations.
  void RewardVFX(int index) const;
  void UnlockSound() const;
  void LockedSound() const;

 private:
  std::vector<Reward> RewardsOnCard() const;
  void ShowCurrency() const;
  void ShowNotice(const std::string& key) const;
  void WatchVideo();
  void TakeReward(const std::string& reason);
  void Claim(const std::string& offer_id);
  void InitializeRewardVFXs(const std::vector<Reward>& rewards) const;
  void HideRewardVFX() const;

  std::vector<Ref<Rewards::SimpleRewardView>> RewardViews;
  std::vector<Ref<Rewards::SimpleRewardVFX>> RewardVFXs;
  /// In the order of `OfferType`.
  std::vector<Ref<Node>> ButtonTexts;
  Ref<VFX::TextFeedbackEffect> TextFeedbackEffect;
  Ref<Node> CurrencyContainerGO;
  Ref<CvMultipleText> CurrencyRewardText;

  std::string ChainOffer;
  ChainOffers::OfferData OfferData;
  ChainOffers::OfferState OfferState = ChainOffers::OfferState::None;
  int RewardsCount = 0;

  PELLMAR_FIELDS(RewardViews, RewardVFXs, ButtonTexts, TextFeedbackEffect, CurrencyContainerGO, CurrencyRewardText)
  PELLMAR_OPERATIONS(ButtonPressed, RewardVFX, UnlockSound, LockedSound)
};

}  // namespace Pellmar::ChainOffers
