#pragma once

#include "core/namespaces.h"

namespace Pellmar {

/// `ExtraTime` and `RemoveItems` are the boosters, which are chosen before a level. `None` is listed last on purpose.
PELLMAR_ENUM(PowerUpType, Undo, Magnet, Freeze, Shuffle, ExtraTime, RemoveItems, None = -1)

/// The kinds as analytics reports them.
PELLMAR_ENUM(Powerups, Magnet, Freeze, Shuffle, Undo)
PELLMAR_ENUM(Boosters, ExtraTime, RemoveItems)

}  // namespace Pellmar
