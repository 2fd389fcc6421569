#pragma once

#include "config/abstract_config.h"
#include "core/scene_singleton.h"
#include "engine/time/alarm.h"
#include "engine/time/wall_clock.h"

namespace Pellmar::Offers {

struct NeighborHelpConfigs : AbstractConfig {
  PELLMAR_CLASS(NeighborHelpConfigs, AbstractConfig)

  /// The last level without help.
  int StartLevel = 0;
  /// Seconds between two claims.
  float RefreshTime = 0;
  /// Sets of magnet, undo, freeze and shuffle.
  int PowerUpAmount = 0;
  /// Nothing reads it.
  bool Enabled = false;

  PELLMAR_FIELDS(StartLevel, RefreshTime, PowerUpAmount, Enabled)
};

struct NeighborHelpModel {
  TimeSpan UnlockTime;
  DateTime LastUseTime;
  /// Waits for the next level to start; not saved.
  bool HelpClaimed = false;

  /// Never longer than the wait, whichever way the clock was set.
  TimeSpan TimeUntilHelpClaim() const { return WallClock::TimeLeft(LastUseTime + UnlockTime, UnlockTime); }
  bool CanClaimHelp() const { return TimeUntilHelpClaim() <= TimeSpan::Zero(); }
  bool ClaimHelp();
  bool UseHelp() { return std::exchange(HelpClaimed, false); }
  /// Restarts the wait.
  void TestUnlock() { LastUseTime = WallClock::UtcNow(); }
};

/// Every few hours a video buys power-ups that drop onto the next board.
class NeighborHelpController : public SceneSingleton<NeighborHelpController> {
  PELLMAR_CLASS(NeighborHelpController, SceneSingleton<NeighborHelpController>)

 public:
  static constexpr float DELAY_BEFORE_SHOWING_INFO_POPUP_AUTOMATICALLY = 0.6F;

  /// Each second of the wait, and once at start-up.
  static inline Event<NeighborHelpModel> OnTimerUpdate;
  /// Also once at start-up, available or not.
  static inline Event<NeighborHelpModel> OnHelpAvailable;
  /// On a claim.
  static inline Event<NeighborHelpModel> OnHelpUsed;

  void Initialize();
  const NeighborHelpModel& Model() const { return model_; }

  static int StartLevel();
  static int NumPowerUps();
  static bool Unlocked();
  static bool CanShow() { return Unlocked(); }
  TimeSpan TimeUntilHelpAvailable() const { return model_.TimeUntilHelpClaim(); }
  bool CanClaimHelp() const { return Initialized && model_.CanClaimHelp() && CanShow(); }

  /// On the first level with help, once in each run of the game.
  bool ShowInfoAutomatically() const;
  void InfoPopupShownFirstTime() { IsInfoPopupShown = true; }

  /// Gives the number of sets; 0 during the wait.
  int ClaimHelp();
  /// True once for each claim.
  bool UseHelp();
  void UnlockedHelp();
  void TestUnlock() {
    model_.TestUnlock();
    Check();
  }

 private:
  void OnEnable() override;
  void OnDisable() override { tick_.Cancel(); }
  /// Counts the wait down and ends it; again at the next second.
  void Check();
  void SaveData() const;

  NeighborHelpModel model_;
  bool Initialized = false;
  bool IsInfoPopupShown = false;
  bool CanClaimCache = false;
  WallClock::Alarm tick_;
};

}  // namespace Pellmar::Offers
