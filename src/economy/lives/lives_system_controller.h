#pragma once

#include "core/scene_singleton.h"
#include "economy/lives/lives_system_model.h"
#include "engine/time/alarm.h"

namespace Pellmar::Gameplay {

class LivesSystemView;

/// Takes lives, refills them with time, also while the game was closed, and keeps the unlimited window.
class LivesSystemController : public SceneSingleton<LivesSystemController> {
  PELLMAR_CLASS(LivesSystemController, SceneSingleton<LivesSystemController>)

 public:
  /// Each second while a refill or an unlimited window is counting down, and after every change of the lives.
  static inline Event<LivesSystemModel> OnLivesTimerUpdate;
  static inline Event<LivesSystemModel> OnLivesNumberChanged;
  static inline Event<> OnLifeAdded;
  /// Also when there was none left to take, but not during an unlimited window.
  static inline Event<> OnLifeRemoved;
  static inline Event<> OnInfiniteStarted;
  static inline Event<> OnInfiniteExpired;

  void Initialize();
  bool Initialized() const { return initialized_; }
  const LivesSystemModel& Model() const { return model_; }
  static const LivesSystemConfigs& Config();

  int Lives() const { return model_.Lives(); }
  /// With the extra ones.
  int MaxLives() const { return model_.MaxLives(); }
  int ExtraMaxLives() const { return model_.ExtraMaxLives; }
  int LostLives() const { return model_.LostLives; }
  bool Infinite() const { return model_.Infinite(); }
  bool CanGetMoreLives() const { return model_.CanGainLife(); }
  TimeSpan FreeLivesTime() const { return model_.FreeLifeTime; }
  TimeSpan GetTimeUntilFreeLife() const { return model_.TimeUntilFreeLife(); }
  TimeSpan GetTimeUnitilInfiniteExpire() const { return model_.TimeUntilInfiniteExpire(); }
  TimeSpan GetTimeUntilRefill() const { return model_.GetTimeUntilRefill(); }

  void LoseLife() { SinkLives(1); }
  void SinkLives(int lives);
  void GainLife();
  void GainLives(int lives);
  void GainInfinte(TimeSpan time);

  void SetExtraMaxLives(int extra);
  void AddExtaMaxLives(int extra) { SetExtraMaxLives(ExtraMaxLives() + extra); }
  void RemoveExtraMaxLives(int extra) { SetExtraMaxLives(ExtraMaxLives() - extra); }
  void ResetExtraMaxLives() { SetExtraMaxLives(0); }

  /// The first in the scene, active or not; empty, with an error logged, when there is none.
  static Ref<LivesSystemView> LiveSystemView();

 private:
  void OnEnable() override;
  void OnDisable() override { tick_.Cancel(); }
  /// Refills and ends the unlimited window when their time comes, and counts them down; again at the next second.
  void Check();

  void GrantDueLives();
  void ExpireInfinite();
  void CheckDailyLostLives();
  void Announce(const Event<>& what);
  void SaveData() const;

  LivesSystemModel model_;
  /// An unlimited window was running at the last check.
  bool InfiniteCache = false;
  bool initialized_ = false;
  WallClock::Alarm tick_;
};

}  // namespace Pellmar::Gameplay
