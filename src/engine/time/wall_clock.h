#pragma once

#include "engine/time/date_time.h"

/// The calendar clock and the device's zone: the only source of dates in the game.
namespace Pellmar::Engine::WallClock {

DateTime UtcNow();
DateTime LocalNow();
/// The local midnight at which today began.
DateTime LocalToday();
/// How far local time is ahead of UTC at that instant.
TimeSpan UtcOffset(DateTime utc);

/// Leaves the system's clock: it is `utc_now` at this moment, and time moves on with `Clock::RealTime()`.
void Simulate(DateTime utc_now);
/// Moves this clock alone, in either direction, as a player who sets the device's clock does.
void Skip(TimeSpan span);
/// Replaces the device's zone by a fixed offset.
void SimulateZone(TimeSpan utc_offset);
/// Returns to the system's clock and zone.
void Reset();

}  // namespace Pellmar::Engine::WallClock
