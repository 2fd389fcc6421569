#pragma once

#include "services/ads/pitchly_base.h"

/// The advertising module. Before `Init` nothing is available and first loads are remembered. Features go through
/// `AdController`.
namespace Nubkit::Pitchly {

/// Only the first call starts the module.
void Init();
bool isInit();
/// The service has reported that it is ready.
bool isServiceInit();
PitchlyEvents& Events();

void UpdateConsent(bool is_consent);
bool IsUserConsentSet();

void LoadFirstInterstitialAd();
void LoadFirstRewardedAd();
bool IsBannerAdAvailable(const std::string& placement);
bool IsInterstitialAdAvailable(const std::string& placement);
bool IsRewardedAdAvailable(const std::string& placement);

bool ShowBannerAd(const std::string& placement);
void HideBannerAd();
bool ShowInterstitialAd(const std::string& placement);
bool ShowRewardedAd(const std::string& placement);

}  // namespace Nubkit::Pitchly
