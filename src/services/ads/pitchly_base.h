#pragma once

#include <string>

#include "core/namespaces.h"

namespace Nubkit::Pitchly {

/// What an ad service tells, always on the main thread.
struct PitchlyEvents {
  Event<> ServiceInitialized;
  Event<> BannerAdLoadedEvent;
  Event<> InterstitialAdLoadedEvent;
  Event<> InterstitialAdClickedEvent;
  Event<> InterstitialAdClosedEvent;
  Event<> RewardedAdLoadedEvent;
  Event<> RewardedAdClickedEvent;
  /// With whether it was watched completely.
  Event<bool> RewardedAdClosedEvent;
  /// These come instead of the closed events.
  Event<> InterstitialAdDisplayFailedEvent;
  Event<> RewardedAdDisplayFailedEvent;
};

/// The adapter of an ad service. This base has no ads.
class PitchlyBase : public Component, public PitchlyEvents {
 public:
  virtual void Init() { Log::Info("Initialized PitchlyBase. No ads service seems to be implemented"); }
  virtual void UpdateConsent(bool /*is_consent*/) {}
  virtual bool ShowBannerAd(const std::string& /*placement*/) { return false; }
  virtual void HideBannerAd() {}
  virtual bool ShowInterstitialAd(const std::string& /*placement*/) { return false; }
  virtual bool ShowRewardedAd(const std::string& /*placement*/) { return false; }
  virtual void LoadInterstitialAd() {}
  virtual void LoadRewardedAd() {}
  virtual bool IsBannerAdAvailable(const std::string& /*placement*/) { return false; }
  virtual bool IsInterstitialAdAvailable(const std::string& /*placement*/) { return false; }
  virtual bool IsRewardedAdAvailable(const std::string& /*placement*/) { return false; }
  virtual bool IsUserConsentSet() { return false; }

 protected:
  void OnCreate() override { Scenes::KeepAcrossLoads(GetNode()); }
};

}  // namespace Nubkit::Pitchly

namespace Pellmar {
namespace Pitchly = ::Nubkit::Pitchly;
}
