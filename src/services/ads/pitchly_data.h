#pragma once

#include <string>

#include "core/namespaces.h"
#include "platform/service_settings.h"

/// The ad service's key and ids, which are empty as shipped and never logged, and the game's placement names.
namespace Nubkit::Pitchly::PitchlyData {

inline constexpr const char* INTERSTITIAL_AD = "interstitial_ad";
inline constexpr const char* REWARDED_AD = "rewarded_ad";

inline std::string SdkKey() {
  return ServiceSettings::Get("ads_sdk_key");
}
inline std::string InterstitialAdUnitId() {
  return ServiceSettings::Get("ads_interstitial_unit_id");
}
inline std::string RewardedAdUnitId() {
  return ServiceSettings::Get("ads_rewarded_unit_id");
}
inline std::string BannerAdUnitId() {
  return ServiceSettings::Get("ads_banner_unit_id");
}
inline std::string MobileAdsAppId() {
  return ServiceSettings::Get("ads_app_id");
}

}  // namespace Nubkit::Pitchly::PitchlyData
