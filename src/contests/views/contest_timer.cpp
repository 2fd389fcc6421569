/*
 * Reads a contest's remaining time into a countdown text, and finds the moment when that text next
 * changes.
 */
#include "contests/views/contest_timer.h"

#include "contests/system/contests_system_controller.h"
#include "engine/time/alarm.h"
#include "engine/time/wall_clock.h"

namespace Pellmar::Contest {

std::optional<TimeSpan> ShowTimeLeft(TessivTmpUiText& timer, const std::string& contest_id) {
  const std::optional<TimeSpan> left = ContestsSystemController::TryGetContestTimeLeft(contest_id);
  if (left) timer.SetTimeLeft(*left);
  return left;
}

DateTime NextChangeOf(TimeSpan left) {
  const DateTime next = WallClock::NextSecondOf(left);
  // With 0.4 s left, now + 0.4 s caps the result if the next second comes later.
  return left > TimeSpan::Zero() ? std::min(next, WallClock::UtcNow() + left) : next;
}

}  // namespace Pellmar::Contest
