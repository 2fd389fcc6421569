/*
 * Mirrors the state of the rewarded video onto one button. Enabling it subscribes to the
 * controller, asks for a video if none is loaded and draws the first look; loads, given-up waits
 * and taps then redraw it. One text key drives the greying, the caption and the tag.
 */
#include "services/ads/video_button_look.h"

#include "services/ads/ad_controller.h"
#include "ui/buttons/corvane_button.h"

namespace Pellmar::Ads {

PELLMAR_REGISTER(VideoButtonLook)

std::string_view WaitingVideoKey() {
  switch (AdController::RewardedState()) {
    case RewardedAdState::Ready:
      return "";
    case RewardedAdState::Loading:
      return "LOADING";
    case RewardedAdState::Unavailable:
      return "NO_VIDEO";
  }
  return "";
}

void VideoButtonLook::OnEnable() {
  AdController& ads = *AdController::Instance();
  Listen(ads.OnRewardedAdLoaded, &Self::Refresh);
  Listen(ads.OnRewardedAdUnavailable, &Self::Refresh);
  if (const Ref<CorvaneButton> button = Get<CorvaneButton>()) Listen(button->OnClicked, &Self::Tapped);
  if (!AdController::IsRewardAdLoaded()) ads.RequestRewardedAd();
  Refresh();
}

void VideoButtonLook::Refresh() {
  const std::string_view key = WaitingVideoKey();
  // Comes before the caption check, so a button without a caption is still greyed.
  GetNode().GetOrAdd<Engine::CanvasGroup>()->Greyed = !key.empty();
  if (!Caption) return;
  (Tag ? *Tag : Caption->GetNode()).SetActive(!key.empty());
  if (!key.empty()) Caption->SetTextByKey(std::string(key));
}

void VideoButtonLook::Tapped() {
  if (AdController::IsRewardAdLoaded()) return;
  AdController::Instance()->RequestRewardedAd();
  Refresh();
}

}  // namespace Pellmar::Ads
