/*
 * Tells kinds of notification apart, with `None` as the first value.
 */
#pragma once

#include "core/namespaces.h"

namespace Pellmar {

PELLMAR_ENUM(NotificationType, None, Normal, RefillLife, NeighborHelp, DailyPackage, Event, BoxTower, BoxTowerOvertake,
             ShoppingRun, SeasonPass)

}  // namespace Pellmar
