#pragma once

#include <optional>

#include "services/ads/mediation_parts.h"

namespace Nubkit::Pitchly {

/// The adapter of the ad-mediation service. Until the service has started it has no ads and remembers load requests.
class MediationPitchly final : public PitchlyBase {
 public:
  static inline bool GDPRApplies = false;

  void Init() override;
  void UpdateConsent(bool is_consent) override;
  bool IsUserConsentSet() override;

  bool IsBannerAdAvailable(const std::string& placement) override;
  bool ShowBannerAd(const std::string& placement) override;
  void HideBannerAd() override;

  bool IsInterstitialAdAvailable(const std::string& placement) override;
  bool ShowInterstitialAd(const std::string& placement) override;
  void LoadInterstitialAd() override;

  bool IsRewardedAdAvailable(const std::string& placement) override;
  bool ShowRewardedAd(const std::string& placement) override;
  void LoadRewardedAd() override;

  /// From any thread. An impression that names no ad unit is dropped.
  static void SendRevenuePaidEvent(const std::string& ad_unit_id, const AdImpression& impression);
  static void LoadAndShowCmpFlow();
  static void ShowATT();
  static void RunOnMainThread(Action action);

 private:
  void OnSdkInitialized();

  std::optional<Interstitial> interstitial;
  std::optional<Rewarded> rewarded;
  std::optional<Banner> banner;
  bool loadInterstitialOnInitialization = false;
  bool loadRewardedOnInitialization = false;
};

}  // namespace Nubkit::Pitchly
