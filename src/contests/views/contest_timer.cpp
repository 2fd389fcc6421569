#include "contests/views/contest_timer.h"

#include "contests/system/contests_system_controller.h"

namespace Pellmar::Contest {

void ShowTimeLeft(TessivTmpUiText& timer, const std::string& contest_id) {
  if (const auto left = ContestsSystemController::TryGetContestTimeLeft(contest_id)) timer.SetTimeLeft(*left);
}

}  // namespace Pellmar::Contest
