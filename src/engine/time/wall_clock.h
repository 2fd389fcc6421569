#pragma once

#include "engine/core/event.h"
#include "engine/time/date_time.h"

/// The calendar clock and the device's zone: the only source of dates in the game.
namespace Pellmar::Engine::WallClock {

/// Within the years 1000 to 9000, whatever the device's clock says: a date beyond reads as the same date some 400 years
/// nearer, when the calendar repeats.
DateTime UtcNow();
DateTime LocalNow();
/// The local midnight at which today began.
DateTime LocalToday();
/// How far local time is ahead of UTC at that instant.
TimeSpan UtcOffset(DateTime utc);

/// Less than this is the system's own correction of its clock, not a player's.
constexpr TimeSpan LeastSetBack = TimeSpan::FromTicks(TimeSpan::TicksPerSecond);
/// A player can set the clock either way, so a timed window is kept to its length with these three.
/// Raised at the start of the frame after the clock was set back while the game ran, with how far. A window that moves
/// its start back as far keeps the time it had left.
Event<TimeSpan>& OnSetBack();
/// The time until `end` of a window that lasts `length`; never more than `length`, negative once it has passed.
TimeSpan TimeLeft(DateTime end, TimeSpan length);
/// Moves a window's start that lies ahead of the clock back to now, so that the window counts down from here rather
/// than waiting for the clock to come back to it. True when it moved.
bool HoldToNow(DateTime& start);

/// Leaves the system's clock: it is `utc_now` at this moment, and time moves on with `Clock::RealTime()`.
void Simulate(DateTime utc_now);
/// Moves this clock alone, in either direction, as a player who sets the device's clock does.
void Skip(TimeSpan span);
/// Replaces the device's zone by a fixed offset.
void SimulateZone(TimeSpan utc_offset);
/// Returns to the system's clock and zone.
void Reset();

}  // namespace Pellmar::Engine::WallClock
