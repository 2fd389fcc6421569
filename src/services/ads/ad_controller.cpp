/*
 * Shows rewarded and interstitial ads through Pitchly and decides when an interstitial is due.
 * Each level load advances the pacing counters, initializes the service if needed and requests
 * ads. Closings and failures come back as events subscribed to in `OnEnable`, which update the
 * pacing, the save and the analytics. `OnUpdate` ends the wait for a rewarded ad that does not
 * arrive in time.
 */
#include "services/ads/ad_controller.h"

#include "config/config_controller.h"
#include "core/extensions/debug_extensions.h"
#include "engine/time/wall_clock.h"
#include "save/player_save.h"
#include "services/ads/pitchly.h"
#include "services/ads/pitchly_data.h"
#include "services/analytics/analytics_manager.h"

namespace Pellmar::Ads {
namespace {

using Analytics::AnalyticsManager;
using Pitchly::PitchlyData::INTERSTITIAL_AD;
using Pitchly::PitchlyData::REWARDED_AD;

// Closing and click logs use this even for an ad shown with a placement, since the placement is
// not kept.
constexpr const char* NoPlacement = "N/A";

const InterstitialData& Pacing() {
  return Config<AdsConfig>().InterstitialData();
}
// `Both` satisfies this and `PacedByLevels`, so both delays must then have passed. A mode that
// satisfies neither shows no interstitials.
bool PacedByTime() {
  return Pacing().Mode() == InterstitialMode::TimeBased || Pacing().Mode() == InterstitialMode::Both;
}
bool PacedByLevels() {
  return Pacing().Mode() == InterstitialMode::LevelBased || Pacing().Mode() == InterstitialMode::Both;
}
int TotalWatched() {
  return PlayerSave::Instance()->TotalRewardedAdsWatched();
}
int Day() {
  return PlayerSave::Instance()->Day();
}

}  // namespace

void RealTimeTimer::StartTimer() {
  StartTime = WallClock::LocalNow();
  Duration = 0;
}

// Measures between two clock readings, without counting frames. The start is kept, so a second
// stop measures from the same start again.
float RealTimeTimer::StopTimer() {
  EndTime = WallClock::LocalNow();
  Duration = static_cast<float>((EndTime - StartTime).TotalSeconds());
  return Duration;
}

void AdController::OnEnable() {
  Pitchly::PitchlyEvents& ads = Pitchly::Events();
  Listen(ads.InterstitialAdClosedEvent, &AdController::OnInterstitialAdClosed);
  // A failed display skips `ResetInterstitialParams`, so it does not restart the delays.
  Listen(ads.InterstitialAdDisplayFailedEvent, &AdController::RaiseOnInterstitialClosed);
  Listen(ads.InterstitialAdClickedEvent,
         [] { AnalyticsManager::LogInterstitialClicked(NoPlacement, true, TotalWatched(), Day()); });
  Listen(ads.RewardedAdLoadedEvent, [this] { OnRewardedAdLoaded(); });
  Listen(ads.RewardedAdClosedEvent, &AdController::OnRewardedVideoClosed);
  Listen(ads.RewardedAdDisplayFailedEvent, &AdController::OnRewardedVideoFailed);
  Listen(ads.RewardedAdClickedEvent, [this] {
    AnalyticsManager::LogRewardedClicked(EnumName(RewardedAdInfo.RewardedAdType), true, TotalWatched(), Day());
  });
}

void AdController::OnStart() {
  // Starting counts like an ad just shown: the first timed interstitial waits for the full delay.
  ResetInterstitialParams();
}

void AdController::Initialize() {
  if (Initialized) return;
  Pitchly::Init();
  Initialized = true;
}

void AdController::LoadFirstRewardedAd() {
  Instance()->RequestRewardedAd();
}

void AdController::RequestRewardedAd() {
  Pitchly::LoadFirstRewardedAd();
  AwaitRewardedAd();
}

void AdController::AwaitRewardedAd() {
  // A running wait keeps its end, so repeated requests cannot push it further away.
  if (IsRewardAdLoaded() || rewarded_wait_end_) return;
  rewarded_wait_end_ = WallClock::LocalNow().AddSeconds(RewardedAdWaitSeconds);
}

RewardedAdState AdController::RewardedState() {
  if (IsRewardAdLoaded()) return RewardedAdState::Ready;
  return Instance()->rewarded_wait_end_ ? RewardedAdState::Loading : RewardedAdState::Unavailable;
}

void AdController::OnUpdate() {
  if (!rewarded_wait_end_) return;
  if (IsRewardAdLoaded()) {
    rewarded_wait_end_.reset();
  } else if (WallClock::LocalNow() >= *rewarded_wait_end_) {
    // Cleared before the event, so that a handler that requests an ad again can start a new wait.
    rewarded_wait_end_.reset();
    OnRewardedAdUnavailable();
  }
}

void AdController::LoadFirstInterstitalAd() {
  Pitchly::LoadFirstInterstitialAd();
}

void AdController::OnLevelBeginLoad(int level_number) {
  level_number_ = level_number;
  // Counts level loads since the delay was set: from 2, two loads bring it to 0, and more leave it
  // there.
  RewardedDelayCounter = std::max(0, RewardedDelayCounter - 1);
  ++LevelBasedCounter;
  Initialize();
  // Depends on `level_number_` being set above. Below the start level no interstitial is loaded.
  if (LevelNumberCheck()) LoadFirstInterstitalAd();
  LoadFirstRewardedAd();
}

void AdController::ShowRewardVideo(const Ads::RewardedAdInfo& info) {
  if (!IsRewardAdLoaded()) {
    RewardedAdInfo.Time = 0;
    RewardedAdInfo.WatchedCompletely = false;
    return OnRewardedAdClosed(info);
  }
  // Stored before the ad is shown, because the click, close and failure handlers read the ad's
  // type from here.
  RewardedAdInfo = info;
  RewardedAdTimer.StartTimer();
  // With this option a rewarded video also holds back interstitials for the configured number of
  // level loads.
  if (Pacing().ResetOnRewarded()) RewardedDelayCounter = Pacing().RewardedLevelsDelay();
  AnalyticsManager::LogRewardedShow(EnumName(info.RewardedAdType), TotalWatched(), Day());
  if (!Pitchly::ShowRewardedAd(REWARDED_AD)) return OnRewardedVideoFailed();
  OnRewardedAdShown();
}

bool AdController::IsRewardAdLoaded() {
  return Pitchly::IsRewardedAdAvailable(REWARDED_AD);
}

int AdController::AdsWatched(RewardedAdType type) {
  return PlayerSave::Instance()->AdsWatched(type);
}

void AdController::OnRewardedVideoClosed(bool watched) {
  RewardedAdInfo.WatchedCompletely = watched;
  // Counts every closed video, watched to the end or not. It comes before the log below, whose
  // total therefore includes this ad.
  PlayerSave::Instance()->AdWatched(RewardedAdInfo.RewardedAdType);
  RewardedAdInfo.Time = RewardedAdTimer.StopTimer();
  // A copy, because a handler may ask for the next video.
  const Ads::RewardedAdInfo ended = RewardedAdInfo;
  OnRewardedAdClosed(ended);
  AnalyticsManager::LogRewardedEnd(EnumName(ended.RewardedAdType), true, TotalWatched(), Day());
  // The service loads the next one by itself; the buttons wait for it.
  AwaitRewardedAd();
}

// Reports the ad as not watched and leaves the saved count alone. Serves both a refused show and a
// later display failure.
void AdController::OnRewardedVideoFailed() {
  Ads::RewardedAdInfo ended = RewardedAdInfo;
  ended.WatchedCompletely = false;
  OnRewardedAdClosed(ended);
  AwaitRewardedAd();
}

// `on_closed` is kept only when the ad starts. On false it is not run, though `InterstitialClosed`
// is still raised, so the caller must go by the result.
bool AdController::TryShowInterstitial(Action on_closed, const std::string& placement) {
  if (CanShowInterstitial() && Pitchly::IsInterstitialAdAvailable(INTERSTITIAL_AD)) {
    InterstitialTimer.StartTimer();
    AnalyticsManager::LogInterstitialShow(placement, TotalWatched(), Day());
    if (Pitchly::ShowInterstitialAd(INTERSTITIAL_AD)) {
      OnInterstitialClosedAction = std::move(on_closed);
      return true;
    }
  }
  Log::Info("interstitial not available");
  RaiseOnInterstitialClosed();
  return false;
}

bool AdController::ShowInterstitial() {
  return TryShowInterstitial({}, NoPlacement);
}

void AdController::ShowTestInterstitial() {
  Pitchly::ShowInterstitialAd(INTERSTITIAL_AD);
}

void AdController::ResetInterstitialParams() {
  LastAdShownTime = WallClock::LocalNow();
  LevelBasedCounter = 0;
}

void AdController::OnInterstitialAdClosed() {
  // Comes first, so a handler that asks for another interstitial already meets the restarted
  // delays.
  ResetInterstitialParams();
  RaiseOnInterstitialClosed();
  AnalyticsManager::LogInterstitialEnd(NoPlacement, true, TotalWatched(), Day());
}

void AdController::RaiseOnInterstitialClosed() {
  Log::Info("RaiseOnInterstitialClosed");
  InterstitialClosed();
  // Emptied before the call, so the action runs once and may itself set the action for a next ad.
  if (const Action on_closed = std::exchange(OnInterstitialClosedAction, nullptr)) Guarded(on_closed);
}

bool AdController::CanShowInterstitial() const {
  if (!PacedByTime() && !PacedByLevels()) return false;
  if (PacedByTime() && !TimeCheck()) return false;
  if (PacedByLevels() && !LevelDelayCheck()) return false;
  // These two conditions hold in every mode, on top of the delays.
  return LevelNumberCheck() && RewardedDelayCounter == 0;
}

double AdController::SecondsSinceLastAd() const {
  return (WallClock::LocalNow() - LastAdShownTime).TotalSeconds();
}

bool AdController::TimeCheck() const {
  return SecondsSinceLastAd() >= Pacing().TimeDelay();
}

bool AdController::LevelDelayCheck() const {
  // Inclusive: with a delay of 3, the third level load since the last reset passes.
  return LevelBasedCounter >= Pacing().LevelDelay();
}

bool AdController::LevelNumberCheck() const {
  return level_number_ >= Pacing().StartLevel();
}

// Lists only the delays the mode uses. Start level and rewarded delay are left out, so an
// interstitial can be refused although every check listed is met.
std::string AdController::InterstitialLog() const {
  std::string text = fmt::format("init = {}mode = {}", DebugExtensions::FlagText(Pitchly::isInit()),
                                 static_cast<int>(Pacing().Mode()));
  // Seconds are cut to whole numbers for the text only: 59.9 reads as 59.
  if (PacedByTime())
    text += fmt::format(",time_check = {}/{}", static_cast<std::int64_t>(SecondsSinceLastAd()), Pacing().TimeDelay());
  if (PacedByLevels()) text += fmt::format(",level_check = {}/{}", LevelBasedCounter, Pacing().LevelDelay());
  return text;
}

PELLMAR_REGISTER(AdController)

}  // namespace Pellmar::Ads
