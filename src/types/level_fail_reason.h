/*
 * Tells apart running out of space, running out of time and quitting.
 */
#pragma once

#include "core/namespaces.h"

namespace Pellmar {

PELLMAR_ENUM(LevelFailReason, OutOfSpace, OutOfTime, Quit)

}  // namespace Pellmar
