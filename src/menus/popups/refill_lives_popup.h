#pragma once

#include "ui/popups/pop_up.h"
#include "ui/widgets/cv_timer.h"

namespace Pellmar {
struct PurchaseData;
}  // namespace Pellmar

namespace Pellmar::Ads {
struct RewardedAdInfo;
}  // namespace Pellmar::Ads

namespace Pellmar::Offers {
class BannerOfferView;
}  // namespace Pellmar::Offers

namespace Pellmar::PopUps {

/// Offers a life for a video, or all of them for coins, and counts down to the next free one.
/// Its buttons ask for the video and take the coins; the popup grants the lives.
class RefillLivesPopup : public PopUp {
  PELLMAR_CLASS(RefillLivesPopup, PopUp)

 public:
  Event<> OnQuit;

  void Refresh();
  void InitializeBannerView();
  void InitializeTimer();
  void OnQuitClick();

 private:
  void OnEnable() override;
  void OnRewardedAdsClose(const Ads::RewardedAdInfo& info);
  void OnPurchased(const PurchaseData& purchase);
  void Refill(int lives, const std::string& reason);

  Ref<Node> refillLivesRewardedAdButton;
  Ref<Offers::BannerOfferView> BannerOfferView;
  Ref<CvTimer> Timer;

  PELLMAR_FIELDS(refillLivesRewardedAdButton, BannerOfferView, Timer)
  PELLMAR_OPERATIONS(OnQuitClick)
};

}  // namespace Pellmar::PopUps
