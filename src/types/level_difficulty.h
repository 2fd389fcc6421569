/*
 * Lists the difficulty grades from `Easy` to `VeryHard`, then `Bonus`.
 */
#pragma once

#include "core/namespaces.h"

namespace Pellmar {

PELLMAR_ENUM(LevelDifficulty, Easy, Medium, Hard, VeryHard, Bonus)

}  // namespace Pellmar
