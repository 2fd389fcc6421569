/*
 * Grades a player's skill in three steps, the lowest first.
 */
#pragma once

#include "core/namespaces.h"

namespace Pellmar {

PELLMAR_ENUM(PlayerSkill, Bad, Average, Good)

}  // namespace Pellmar
