#include "contests/views/contest_timer.h"

#include "contests/system/contests_system_controller.h"
#include "core/time/time_extensions.h"

namespace Pellmar::Contest {

void ShowTimeLeft(TessivTmpUiText& timer, const std::string& contest_id) {
  if (const auto left = ContestsSystemController::TryGetContestTimeLeft(contest_id))
    timer.SetTextByValue(TimeExtensions::FromTimeSpanToString2Components(*left));
}

}  // namespace Pellmar::Contest
