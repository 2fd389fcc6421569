#include "contests/views/contest_timer.h"

#include "contests/system/contests_system_controller.h"

namespace Pellmar::Contest {

std::optional<TimeSpan> ShowTimeLeft(TessivTmpUiText& timer, const std::string& contest_id) {
  const std::optional<TimeSpan> left = ContestsSystemController::TryGetContestTimeLeft(contest_id);
  if (left) timer.SetTimeLeft(*left);
  return left;
}

}  // namespace Pellmar::Contest
