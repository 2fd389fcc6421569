#pragma once

#include "core/namespaces.h"

namespace Pellmar {

PELLMAR_ENUM(ContestType, None, BoxTower, ShoppingRun)
PELLMAR_ENUM(ContestState, None = -2, Ended, Live, Future)
/// How strong a simulated opponent is.
PELLMAR_ENUM(FakePlayerLevel, Low, Average, High)

}  // namespace Pellmar
