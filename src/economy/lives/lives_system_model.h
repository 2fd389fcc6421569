#pragma once

#include "config/abstract_config.h"
#include "engine/time/date_time.h"

namespace Pellmar {

struct LivesSystemConfigs : AbstractConfig {
  PELLMAR_CLASS(LivesSystemConfigs, AbstractConfig)

  int DefaultLives = 5;
  int MaxLives = 5;
  float FreeLifeSeconds = 60;

  PELLMAR_FIELDS(DefaultLives, MaxLives, FreeLifeSeconds)
  CONFIG_REMOTE_RANGES({"DefaultLives", 1, MostLives}, {"MaxLives", 1, MostLives},
                       {"FreeLifeSeconds", 1, SecondsPerDay})

 private:
  static constexpr double MostLives = 99;
  static constexpr double SecondsPerDay = 24 * 60 * 60;
};

namespace Gameplay {

/// The lives, their refill clock and the unlimited window. Times are UTC.
class LivesSystemModel {
 public:
  int BaseMaxLives = 5;
  int ExtraMaxLives = 0;
  /// Since the launch, or since the day's first loss.
  int LostLives = 0;
  DateTime LastLifeLostTime;
  /// The next free life is due `FreeLifeTime` after this.
  DateTime LastLifeGainTime;
  TimeSpan FreeLifeTime;
  DateTime InfiniteLivesStart;
  TimeSpan InfiniteTime;

  int MaxLives() const { return BaseMaxLives + ExtraMaxLives; }
  int Lives() const { return Clamped(lives_); }
  void SetLives(int lives) { lives_ = Clamped(lives); }
  bool IsFull() const { return Lives() >= MaxLives(); }
  bool Infinite() const { return TimeUntilInfiniteExpire() > TimeSpan::Zero(); }
  bool CanGainLife() const { return !Infinite() && !IsFull(); }

  /// These two are negative once the moment has passed.
  TimeSpan TimeUntilFreeLife() const;
  TimeSpan TimeUntilInfiniteExpire() const;
  /// Until the lives are full.
  TimeSpan GetTimeUntilRefill() const;
  /// Keeps the time left of the refill clock and the unlimited window when the clock is set back by `span`.
  void MoveBack(TimeSpan span);
  /// Brings the starts of the refill clock and the unlimited window back to now when the clock was set before them.
  /// True when one moved.
  bool HoldToNow();

  void LoseLife() { LoseLives(1); }
  void LoseLives(int count);
  void GainLife() { GainLives(1); }
  void GainLives(int count);
  /// Extends a running window.
  void GainInfinite(TimeSpan time);
  void SetExtraMaxLives(int extra) { ExtraMaxLives = extra; }
  void ResetLostLives() { LostLives = 0; }

 private:
  int Clamped(int lives) const { return std::max(0, std::min(lives, MaxLives())); }

  int lives_ = 0;
};

}  // namespace Gameplay
}  // namespace Pellmar
