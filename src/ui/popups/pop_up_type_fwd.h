#pragma once

#include "core/namespaces.h"
#include "engine/core/extern_enum.h"

namespace CorvaneGames::UI::PopUps {

/// The popup type without its values, for headers that only hold or pass one on: adding a type then rebuilds only the
/// files that name one, which include "ui/popups/pop_up_type.h".
PELLMAR_ENUM_DECLARATION(PopUpType)

}  // namespace CorvaneGames::UI::PopUps
