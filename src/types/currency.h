/*
 * Defines the enum of currencies, which has one member, `Coins`.
 */
#pragma once

#include "core/namespaces.h"

namespace Pellmar {

PELLMAR_ENUM(Currency, Coins)

}  // namespace Pellmar
