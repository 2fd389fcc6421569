#pragma once

#include "config/abstract_config.h"
#include "core/scene_singleton.h"
#include "engine/time/alarm.h"
#include "engine/time/wall_clock.h"
#include "types/starter_pack_state.h"

namespace Pellmar::Offers {

struct StarterPackConfigs : AbstractConfig {
  PELLMAR_CLASS(StarterPackConfigs, AbstractConfig)

  int LevelToShow = 0;
  int Hours = 0;

  PELLMAR_FIELDS(LevelToShow, Hours)
};

struct StarterPackModel {
  using State = Pellmar::StarterPackState;

  State StarterPackState = State::NotOffered;
  /// The first launch, until the offer is shown.
  DateTime StarterPackOfferedTime;
  TimeSpan OfferTime;

  bool CanShowOffer() const { return StarterPackState == State::NotOffered || StarterPackState == State::Shown; }
  bool HasShownOffer() const { return StarterPackState != State::NotOffered; }
  TimeSpan TimeUntilOfferEnd() const { return WallClock::TimeLeft(StarterPackOfferedTime + OfferTime, OfferTime); }
  void ShowOffer();
  void CollectOffer() { StarterPackState = State::Collected; }
  void OfferExpired() { StarterPackState = State::Expired; }
};

/// A bundle that is offered once, for a limited time. A player who takes longer than that to reach its level never
/// sees it.
class StarterPackController : public SceneSingleton<StarterPackController> {
  PELLMAR_CLASS(StarterPackController, SceneSingleton<StarterPackController>)

 public:
  /// Each second of the countdown while the offer can show, and once at start-up.
  static inline Event<StarterPackModel> OnStarterPackTimerUpdate;
  static inline Event<> OnOfferExpired;
  static inline Event<> OnOfferCollected;

  void Initialize();
  bool CanShowOffer() const;
  bool HasShownOffer() const { return Model.HasShownOffer(); }
  bool HasCollectedOffer() const { return Model.StarterPackState == StarterPackState::Collected; }
  TimeSpan TimeUntilOfferEnd() const { return Model.TimeUntilOfferEnd(); }

  /// Starts the window anew.
  void ShowOffer();
  void CollectOffer();
  void ExpiredOffer();

 private:
  void OnEnable() override;
  void OnDisable() override { tick_.Cancel(); }
  /// Counts down while the offer can show and ends it once its time is up; again at the next second, and whenever
  /// the level reached or the save changes.
  void Check();
  void SaveData() const;

  StarterPackModel Model;
  bool Initialized = false;
  WallClock::Alarm tick_;
};

}  // namespace Pellmar::Offers
