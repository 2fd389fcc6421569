/*
 * Lists the four states of a starter pack, `NotOffered` first.
 */
#pragma once

#include "core/namespaces.h"

namespace Pellmar {

PELLMAR_ENUM(StarterPackState, NotOffered, Collected, Shown, Expired)

}  // namespace Pellmar
