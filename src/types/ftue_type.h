#pragma once

#include "core/namespaces.h"

namespace Pellmar {

/// The tutorials. `FreeRevive` has no view: it records that the free keep-playing has been used.
PELLMAR_ENUM(FTUEType, None, Level1, GoalItems, Combo, Magnet, Undo, Freeze, Shuffle, ExtraTime, RemoveItems, Book1,
             Book2, Book3, Book4, Book5, Book6, BackPackInteraction, StarProgress, CharacterItems, JamesMechanic1,
             JamesMechanic2, FreeRevive, DailyBox, TowerLevel)

}  // namespace Pellmar
