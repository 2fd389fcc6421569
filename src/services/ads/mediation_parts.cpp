/*
 * Takes the ad unit of a format through load, show and reload. The base constructor wires the
 * retry count and the keep-awake switch for both full-screen formats, and the derived constructors
 * add event forwarding and their own reloads. Service callbacks move to the main thread before
 * they touch a part or raise an event on the parent. A rewarded close is reported only after a
 * short wait, so that a reward reported just behind it still counts.
 */
#include "services/ads/mediation_parts.h"

#include "core/extensions/debug_extensions.h"
#include "engine/device/device.h"
#include "services/ads/pitchly_data.h"

namespace Nubkit::Pitchly {
namespace {

constexpr int MostRetryDoublings = 6;
/// A service may report the reward just after the close.
constexpr float LateRewardSeconds = 0.05F;

}  // namespace

FullScreenPart::FullScreenPart(PitchlyBase& parent, AdFormat format, std::string ad_unit_id, std::string log_name)
    : parent(parent), format_(format), log_name_(std::move(log_name)), adUnitId(std::move(ad_unit_id)) {
  // A load that succeeds ends the run of failures, so the next failure waits 2 s again.
  OnMainThread(Callbacks().OnLoaded, this, [this] { retryAttempt = 0; });
  OnMainThread(Callbacks().OnLoadFailed, this, [this] { RetryLater(); });
  OnMainThread(Callbacks().OnDisplayed, this, [] { Device::SetKeepAwake(true); });
  OnMainThread(Callbacks().OnHidden, this, [] { Device::SetKeepAwake(false); });
}

bool FullScreenPart::IsReady() const {
  return AdService::Get().IsReady(format_);
}

bool FullScreenPart::Show(const std::string& placement) const {
  if (!IsReady()) return false;
  AdService::Get().Show(format_, placement);
  return true;
}

void FullScreenPart::Load() {
  if (!IsReady()) AdService::Get().Load(format_, adUnitId);
}

void FullScreenPart::RetryLater() {
  // The count is raised before the shift: failures 1, 2 and 3 wait 2, 4 and 8 s, and from the
  // sixth on the wait stays at 64 s while the count goes on growing.
  const int delay = 1 << std::min(MostRetryDoublings, ++retryAttempt);
  // Load is virtual, so a rewarded retry runs Rewarded::Load and clears its flags too.
  parent->After(static_cast<float>(delay), [this] { Load(); });
  Log::Info("Error loading {} Ads, trying again in {} , retryAttempy = {}", log_name_, delay, retryAttempt);
}

Interstitial::Interstitial(PitchlyBase& adapter)
    : FullScreenPart(adapter, AdFormat::Interstitial, PitchlyData::InterstitialAdUnitId(), "Interstitial") {
  OnMainThread(Callbacks().OnLoaded, this, [this] {
    Log::Info("Loaded Interstitial!");
    parent->InterstitialAdLoadedEvent();
  });
  OnMainThread(Callbacks().OnDisplayFailed, this, [this](const std::string& error) {
    Log::Info("Error loading Interstitial Ads, Error code = {}", error);
    // A failed display brings no close event, so the replacement load has to start here.
    Load();
    parent->InterstitialAdDisplayFailedEvent();
  });
  OnMainThread(Callbacks().OnClicked, this, [this] {
    Log::Info("Interstitial Ad Clicked!");
    parent->InterstitialAdClickedEvent();
  });
  OnMainThread(Callbacks().OnHidden, this, [this] {
    parent->InterstitialAdClosedEvent();
    Load();
  });
  Log::Info("Initialized Interstitial");
}

Rewarded::Rewarded(PitchlyBase& adapter)
    : FullScreenPart(adapter, AdFormat::Rewarded, PitchlyData::RewardedAdUnitId(), "Rewarded") {
  OnMainThread(Callbacks().OnLoaded, this, [this] {
    Log::Info("Loaded Rewarded Ads!");
    parent->RewardedAdLoadedEvent();
  });
  OnMainThread(Callbacks().OnDisplayFailed, this, [this](const std::string& /*error*/) {
    Load();
    parent->RewardedAdDisplayFailedEvent();
  });
  OnMainThread(Callbacks().OnRewardReceived, this, [this] {
    Log::Info("Rewarded Ads Reward Recieved!");
    // Only noted here; WaitAndCheckForRewardGiven reads it after the close and gives the game its
    // answer.
    rewaded = true;
  });
  OnMainThread(Callbacks().OnClicked, this, [this] {
    Log::Info("Rewarded Ads Clicked!");
    parent->RewardedAdClickedEvent();
  });
  OnMainThread(Callbacks().OnHidden, this, [this] {
    Log::Info("Rewarded Ads Closed!");
    closed = true;
    parent->StartRoutine(WaitAndCheckForRewardGiven());
  });
  Log::Info("Initialized Rewarded");
}

void Rewarded::Load() {
  if (IsReady()) return;
  closed = false;
  rewaded = false;
  FullScreenPart::Load();
}

Routine Rewarded::WaitAndCheckForRewardGiven() {
  co_await RealSeconds(LateRewardSeconds);
  const bool watched = closed && rewaded;
  Log::Info("Rewarded Ads Watched Completly = {}", DebugExtensions::FlagText(watched));
  parent->RewardedAdClosedEvent(watched);
  // Comes last because Load clears both flags; loading straight from the hidden callback could
  // wipe a reward before it was read.
  Load();
}

Banner::Banner(PitchlyBase& adapter, bool adaptive) : parent(adapter), bannerAdUnitId(PitchlyData::BannerAdUnitId()) {
  AdService::Get().CreateBanner(bannerAdUnitId, {.Adaptive = adaptive, .Background = {1, 1, 1, 1}});
  OnMainThread(AdService::Get().Callbacks(AdFormat::Banner).OnLoaded, this, [this] { parent->BannerAdLoadedEvent(); });
  Log::Info("Initialized Banner");
}

}  // namespace Nubkit::Pitchly
