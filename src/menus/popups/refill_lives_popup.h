#pragma once

#include "ui/popups/pop_up.h"
#include "ui/widgets/cv_timer.h"

namespace Pellmar {
struct PurchaseData;
}  // namespace Pellmar

namespace Pellmar::Ads {
struct RewardedAdInfo;
}  // namespace Pellmar::Ads

namespace Pellmar::PopUps {

/// Offers a life for a video, or all of them for coins, and counts down to the next free one.
/// Its buttons ask for the video and take the coins; the popup grants the lives.
class RefillLivesPopup : public PopUp {
  PELLMAR_CLASS(RefillLivesPopup, PopUp)

 public:
  Event<> OnQuit;

  void Refresh();
  void InitializeTimer();
  void OnQuitClick();

 private:
  void OnEnable() override;
  void OnRewardedAdsClose(const Ads::RewardedAdInfo& info);
  void OnPurchased(const PurchaseData& purchase);
  void Refill(int lives, const std::string& reason);

  Ref<Node> refillLivesRewardedAdButton;
  Ref<CvTimer> Timer;

  PELLMAR_FIELDS(refillLivesRewardedAdButton, Timer)
  PELLMAR_OPERATIONS(OnQuitClick)
};

}  // namespace Pellmar::PopUps
