#pragma once

#include <optional>

#include "config/ads_config.h"
#include "core/scene_singleton.h"
#include "engine/time/date_time.h"
#include "types/rewarded_ad_type.h"

namespace Pellmar::Ads {

/// A request for a rewarded video, and how it ended.
struct RewardedAdInfo {
  Pellmar::RewardedAdType RewardedAdType = Pellmar::RewardedAdType::None;
  bool WatchedCompletely = false;
  /// Seconds from the request to the close.
  float Time = 0;
  /// The asking feature's own values, handed back unchanged.
  int Amount = 0;
  int Reward = 0;

  bool Earned(Pellmar::RewardedAdType type) const { return WatchedCompletely && RewardedAdType == type; }
};

/// A stopwatch on the device's clock.
struct RealTimeTimer {
  DateTime StartTime;
  DateTime EndTime;
  float Duration = 0;

  void StartTimer();
  float StopTimer();
};

struct InterstitialClosedEventArgs {
  enum class Next { NextLevel, BackToMenu };
  Next NextAction = Next::NextLevel;
};

/// What a button that offers a rewarded video has to show.
enum class RewardedAdState {
  Ready,
  /// Asked for, and still worth waiting for.
  Loading,
  /// The wait gave up: the player is told there is no video, and a tap may ask again.
  Unavailable,
};

/// Paces the interstitials and serves the rewarded videos.
class AdController : public SceneSingleton<AdController> {
  PELLMAR_CLASS(AdController, SceneSingleton<AdController>)

 public:
  void Initialize();
  static void LoadFirstRewardedAd();
  static void LoadFirstInterstitalAd();
  /// Advances the pacing and keeps ads loaded. `level_number` is the global one.
  void OnLevelBeginLoad(int level_number);

  /// Every request is answered once through `OnRewardedAdClosed`, inside this call when there is no ad.
  void ShowRewardVideo(const Ads::RewardedAdInfo& info);
  static bool IsRewardAdLoaded();
  static RewardedAdState RewardedState();
  /// Asks for a rewarded video, and waits for it afresh unless one is loaded or already awaited.
  void RequestRewardedAd();
  /// How long a button shows that a video is loading before it says there is none.
  static constexpr double RewardedAdWaitSeconds = 8;
  /// Those closed early count too.
  static int AdsWatched(RewardedAdType type);

  /// When it returns true, `on_closed` runs once, after the ad has closed or failed to display; else never.
  bool TryShowInterstitial(Action on_closed, const std::string& placement);
  bool ShowInterstitial();
  /// With no pacing and no analytics.
  static void ShowTestInterstitial();
  void ResetInterstitialParams();

  bool CanShowInterstitial() const;
  bool TimeCheck() const;
  bool LevelDelayCheck() const;
  bool LevelNumberCheck() const;
  std::string InterstitialLog() const;

  Event<> OnRewardedAdLoaded;
  /// The loaded video went on screen, so none is loaded until the next comes.
  Event<> OnRewardedAdShown;
  /// Raised when a wait for a rewarded video gives up.
  Event<> OnRewardedAdUnavailable;
  /// Tells of every feature's requests: grant only when `Earned` holds for your own type.
  Event<Ads::RewardedAdInfo> OnRewardedAdClosed;
  Event<> InterstitialClosed;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void AwaitRewardedAd();

  double SecondsSinceLastAd() const;
  void RaiseOnInterstitialClosed();
  void OnInterstitialAdClosed();
  void OnRewardedVideoClosed(bool watched);
  void OnRewardedVideoFailed();

  DateTime LastAdShownTime;
  int LevelBasedCounter = 0;
  int RewardedDelayCounter = 0;
  bool Initialized = false;
  Action OnInterstitialClosedAction;
  Ads::RewardedAdInfo RewardedAdInfo;
  RealTimeTimer RewardedAdTimer;
  RealTimeTimer InterstitialTimer;
  int level_number_ = 0;
  /// While a rewarded video is awaited, when the wait gives up.
  std::optional<DateTime> rewarded_wait_end_;
};

}  // namespace Pellmar::Ads
