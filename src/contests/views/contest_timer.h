#pragma once

#include "engine/time/date_time.h"
#include "localization/tessiv_text.h"

namespace Pellmar::Contest {

/// Shows the time that a contest has left, and gives it. When it cannot be read, the text stays as it is.
std::optional<TimeSpan> ShowTimeLeft(TessivTmpUiText& timer, const std::string& contest_id);

/// When a live contest's countdown, with `left`, next shows a second fewer, or the contest ends: that is as the time
/// left reaches zero, a moment before a countdown passes it.
DateTime NextChangeOf(TimeSpan left);

}  // namespace Pellmar::Contest
