#pragma once

#include <limits>

#include "core/scene_singleton.h"

namespace Pellmar::Gameplay {

class CountdownTimerView;

/// The clock of one level, in seconds.
struct CountdownTimerModel {
  static constexpr float Unlimited = std::numeric_limits<float>::infinity();

  float TotalTime = 0;
  float CurrentTime = 0;
  bool IsTimerActive = false;
  /// The warning should sound.
  bool PlaySFX = false;
};

/// Counts the level's time down while the player can play.
class CountdownTimerController : public SceneSingleton<CountdownTimerController> {
  PELLMAR_CLASS(CountdownTimerController, SceneSingleton<CountdownTimerController>)

 public:
  static inline Event<> OnOutOfTime;
  static inline Event<float> OnTimeAdded;
  /// The timer was started or stopped.
  static inline Event<> OnActiveChanged;

  void Initialize(float time_in_seconds);
  bool Initialized() const { return initialized_; }
  const CountdownTimerModel& Model() const { return model_; }
  /// Empty while the scene has none.
  Ref<CountdownTimerView> View();

  float TimeLeft() const { return model_.CurrentTime; }
  bool IsActive() const { return model_.IsTimerActive; }
  /// No popup, tutorial or chapter card is in the player's way.
  static bool IsPlaying();

  /// Does nothing before the board takes taps, once the level is won, lost or left, or while frozen.
  void StartTimer();
  void StopTimer();
  /// Freezing stops the timer and holds it; thawing only lets `StartTimer` work again.
  void SetFrozen(bool frozen);
  /// For the pause popup. Unlike keep-playing, it does not restart a failed level's timer.
  void ResumeFromPause();

  void AddTime(float time_in_seconds);
  void RemoveTime(float time) { SetTime(std::max(TimeLeft() - time, 0.0F)); }
  void SetTime(float time);
  void Add30SecondsToTimer() { AddTime(30); }
  void Take30SecondsFromTimer() { AddTime(-30); }
  void FailLevelWithNoTime();

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void GameplayStarted();
  void SetTimerActive(bool active);
  void Display();
  void EndLevel();

  CountdownTimerModel model_;
  Ref<CountdownTimerView> view_;
  bool initialized_ = false;
  bool can_start_ = false;
  bool frozen_ = false;
};

}  // namespace Pellmar::Gameplay
