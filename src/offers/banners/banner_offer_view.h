#pragma once

#include "economy/rewards/simple_reward_view.h"
#include "offers/banners/banner_offers_configs.h"
#include "offers/bundles/take_bundle_button.h"

namespace Pellmar::Offers {

/// An offer under a popup. Once taken, it leads to the success popup and goes.
class BannerOfferView : public Component {
  PELLMAR_CLASS(BannerOfferView, Component)

 public:
  /// Shows the offer, or hides when it is null.
  void Initialize(const Offers::BannerOfferConfig* offer);
  const Offers::BannerOfferConfig* BannerOfferConfig() const { return offer_; }
  /// Forgets the offer, but stays on the screen.
  void ClearOffer() { offer_ = nullptr; }
  void PlayBuySound() const;

 protected:
  void OnEnable() override;
  virtual void OnTaken() { SetActive(false); }

  Ref<TessivTmpUiText> OfferTitleText;
  Ref<Rewards::SimpleRewardView> OfferReward;
  Ref<TakeBundleButton> TakeButton;

  PELLMAR_FIELDS(OfferTitleText, OfferReward, TakeButton)
  PELLMAR_OPERATIONS(PlayBuySound)

 private:
  void OnBundleGranted(const IAPData& bundle);

  const Offers::BannerOfferConfig* offer_ = nullptr;
};

}  // namespace Pellmar::Offers
