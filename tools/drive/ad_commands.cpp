// Ads on demand, to look at their panels.
#include "drive/driver.h"
#include "services/ads/ad_controller.h"

namespace Pellmar::Drive {
namespace {

// Shows an ad of the requested format through the ad controller, gives an interstitial two frames
// between its load and its show, then runs two more frames before returning; another format
// throws.
const Command Ad("ad", [](Driver& driver, Arguments& arguments, Data& /*answer*/) {
  const std::string format = arguments.Word();
  if (format == "rewarded") {
    Ads::AdController::Instance()->ShowRewardVideo({});
  } else if (format == "interstitial") {
    Ads::AdController::LoadFirstInterstitalAd();
    driver.RunFrames(2);
    Ads::AdController::ShowTestInterstitial();
  } else {
    throw std::invalid_argument("ad takes rewarded or interstitial");
  }
  driver.RunFrames(2);
});

}  // namespace
}  // namespace Pellmar::Drive
