/*
 * Does the arithmetic of lives and time from stored start times and lengths, so time spent with
 * the game closed counts as well. It raises no events and saves nothing; that is left to the
 * caller.
 */
#include "economy/lives/lives_system_model.h"

#include "engine/time/wall_clock.h"

namespace Pellmar::Gameplay {

PELLMAR_REGISTER(LivesSystemConfigs)

TimeSpan LivesSystemModel::TimeUntilFreeLife() const {
  return WallClock::TimeLeft(LastLifeGainTime + FreeLifeTime, FreeLifeTime);
}

TimeSpan LivesSystemModel::TimeUntilInfiniteExpire() const {
  return WallClock::TimeLeft(InfiniteLivesStart + InfiniteTime, InfiniteTime);
}

TimeSpan LivesSystemModel::GetTimeUntilRefill() const {
  // With 2 of 5 lives, 40 s to the next and a period of 60 s, this is 40 + 60 * 2 = 160 s.
  return IsFull() ? TimeSpan::Zero() : TimeUntilFreeLife() + FreeLifeTime * (MaxLives() - Lives() - 1);
}

void LivesSystemModel::MoveBack(TimeSpan span) {
  LastLifeGainTime = LastLifeGainTime.AddClamped(-span);
  LastLifeLostTime = LastLifeLostTime.AddClamped(-span);
  InfiniteLivesStart = InfiniteLivesStart.AddClamped(-span);
}

bool LivesSystemModel::HoldToNow() {
  // Held in a variable so that both clocks are corrected; a plain `||` of the two calls could skip
  // the second.
  const bool refill_held = WallClock::HoldToNow(LastLifeGainTime);
  return WallClock::HoldToNow(InfiniteLivesStart) || refill_held;
}

void LivesSystemModel::LoseLives(int count) {
  if (Lives() < 1) return;
  LastLifeLostTime = WallClock::UtcNow();
  // Checked before the lives drop. Only a loss from full starts the clock; later losses keep the
  // progress already made.
  if (IsFull()) LastLifeGainTime = LastLifeLostTime;
  LostLives += count;
  SetLives(Lives() - count);
}

void LivesSystemModel::GainLives(int count) {
  if (IsFull()) return;
  SetLives(Lives() + count);
  // A life gained before it was due leaves the clock alone.
  if (TimeUntilFreeLife() <= TimeSpan::Zero()) LastLifeGainTime = LastLifeGainTime + FreeLifeTime;
}

void LivesSystemModel::GainInfinite(TimeSpan time) {
  // The time left depends on the old start, so it is read before the start moves: 10 minutes left
  // plus 30 make 40 from now.
  InfiniteTime = std::max(TimeUntilInfiniteExpire(), TimeSpan::Zero()) + time;
  InfiniteLivesStart = WallClock::UtcNow();
}

}  // namespace Pellmar::Gameplay
