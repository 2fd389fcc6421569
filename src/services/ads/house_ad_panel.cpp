/*
 * Copies the running local ad onto the open panel every frame, sends the player's taps back to the
 * service, and opens the panel that fits the ad's format.
 */
#include "services/ads/house_ad_panel.h"

#include "engine/animation/animator.h"
#include "platform/ads/house_ad_service.h"

namespace Pellmar::Ads {

void HouseAdPanel::OnUpdate() {
  if (!IsOpen()) return;
  const auto& ad = HouseAdService::InUse()->Current();
  if (!ad) return Close();
  // Rounded up and held at 1 or more: 4.2 s left shows 5, and an ad at 0 s still shows 1.
  Countdown->SetNumber(std::max(1, static_cast<int>(std::ceil(ad->SecondsLeft))));
  Progress->FillAmount = std::min(1 - ad->SecondsLeft / ad->Length, 1.0F);
  Get<Animator>()->SetBool("Over", ad->IsOver());
}

void HouseAdPanel::Leave() {
  HouseAdService::InUse()->Close();
}

void HouseAdPanel::Click() {
  HouseAdService::InUse()->Click();
  Get<Animator>()->SetTrigger("Clicked");
}

void HouseAdPresenter::OnEnable() {
  const Ref<HouseAdService> service = HouseAdService::InUse();
  if (!service) return;
  Listen(service->OnShowing, [this, service] {
    SystemUI::SystemCanvas::Show(service->Current()->Format == AdFormat::Rewarded ? RewardedPanel : InterstitialPanel);
  });
}

PELLMAR_REGISTER(HouseAdPanel)
PELLMAR_REGISTER(HouseAdPresenter)

}  // namespace Pellmar::Ads
