#pragma once

#include "localization/tessiv_text.h"

namespace Pellmar::Contest {

/// Shows the time that a contest has left, and gives it. When it cannot be read, the text stays as it is.
std::optional<TimeSpan> ShowTimeLeft(TessivTmpUiText& timer, const std::string& contest_id);

}  // namespace Pellmar::Contest
