#pragma once

#include "localization/tessiv_text.h"

namespace Pellmar::Contest {

/// Shows the time that a contest has left. When it cannot be read, the text stays as it is.
void ShowTimeLeft(TessivTmpUiText& timer, const std::string& contest_id);

}  // namespace Pellmar::Contest
