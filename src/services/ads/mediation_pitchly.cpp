/*
 * Adapts the mediation service to the interface that the module calls. Init subscribes and then
 * starts the service; once that reports itself ready, the full-screen parts are built and loads
 * asked for in the meantime are carried out. Until then the full-screen formats count as
 * unavailable and load requests only set a flag. Afterwards those calls go to the part of their
 * format, and results come back as the events that this class inherits.
 */
#include "services/ads/mediation_pitchly.h"

#include "platform/att_permission.h"
#include "services/ads/pitchly_data.h"
#include "services/analytics/analytics_manager.h"

namespace Nubkit::Pitchly {

void MediationPitchly::Init() {
  AdService& service = AdService::Get();
  for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
    // Subscribed without OnMainThread, since SendRevenuePaidEvent makes that switch itself, after
    // it has dropped the impressions that name no unit.
    service.Callbacks(format).OnRevenuePaid.Subscribe(this, &SendRevenuePaidEvent);
  }
  // Subscribed before Start, so that a service which is ready at once is still heard.
  OnMainThread(service.OnInitialized, this, [this] { OnSdkInitialized(); });
  service.Start(PitchlyData::SdkKey(), {PitchlyData::RewardedAdUnitId(), PitchlyData::InterstitialAdUnitId()});
  Log::Info("The ad service is initializing");
}

void MediationPitchly::OnSdkInitialized() {
  UpdateConsent(true);
  AdService::Get().SetCreativeDebuggerEnabled(false);
  interstitial.emplace(*this);
  if (loadInterstitialOnInitialization) interstitial->Load();
  rewarded.emplace(*this);
  if (loadRewardedOnInitialization) rewarded->Load();
  Log::Info("The ad service is initialized");
  // Raised after both parts exist, because a listener may ask for an ad straight away and must
  // reach the part and not the flag.
  ServiceInitialized();
  Log::Info("User is not in GDPR region");
}

void MediationPitchly::UpdateConsent(bool is_consent) {
  AdService::Get().SetHasUserConsent(is_consent);
}

bool MediationPitchly::IsUserConsentSet() {
  return AdService::Get().IsUserConsentSet();
}

bool MediationPitchly::IsBannerAdAvailable(const std::string& /*placement*/) {
  if (!banner) Log::Error("Banner class is not initialized. Please fix that to use banners");
  return banner.has_value();
}

bool MediationPitchly::ShowBannerAd(const std::string& placement) {
  if (!IsBannerAdAvailable(placement)) return false;
  Banner::Show(placement);
  return true;
}

void MediationPitchly::HideBannerAd() {
  if (banner) Banner::Hide();
}

bool MediationPitchly::IsInterstitialAdAvailable(const std::string& /*placement*/) {
  if (!interstitial) Log::Error("Interstitial class is not initialized. Please fix that to use interstitials ads.");
  return interstitial && interstitial->IsReady();
}

bool MediationPitchly::ShowInterstitialAd(const std::string& placement) {
  // The availability check must stay on the left: it is false while the optional is empty, and so
  // guards the dereference on the right.
  return IsInterstitialAdAvailable(placement) && interstitial->Show(placement);
}

void MediationPitchly::LoadInterstitialAd() {
  if (interstitial) return interstitial->Load();
  // Read once by OnSdkInitialized. Several early requests set the same flag and so end in one
  // load.
  loadInterstitialOnInitialization = true;
}

bool MediationPitchly::IsRewardedAdAvailable(const std::string& /*placement*/) {
  if (!rewarded) Log::Info("Rewarded class is not initialized. Please fix that to use rewarded ads.");
  return rewarded && rewarded->IsReady();
}

bool MediationPitchly::ShowRewardedAd(const std::string& placement) {
  return IsRewardedAdAvailable(placement) && rewarded->Show(placement);
}

void MediationPitchly::LoadRewardedAd() {
  if (rewarded) return rewarded->Load();
  loadRewardedOnInitialization = true;
}

void MediationPitchly::SendRevenuePaidEvent(const std::string& ad_unit_id, const AdImpression& impression) {
  if (ad_unit_id.empty() || impression.AdUnitIdentifier.empty()) return;
  RunOnMainThread([&] {
    Log::Info("Running on main thread.. send revenue paid event");
    Analytics::AnalyticsManager::SendRevenuePaidEvent(ad_unit_id, impression);
  });
}

void MediationPitchly::LoadAndShowCmpFlow() {
  AdService::Get().ShowConsentFlow();
}

void MediationPitchly::ShowATT() {
  ATTPermission::GetPermission();
}

void MediationPitchly::RunOnMainThread(Action action) {
  DispatcherHelper::Invoke(std::move(action));
}

}  // namespace Nubkit::Pitchly
