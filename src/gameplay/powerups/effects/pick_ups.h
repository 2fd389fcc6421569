#pragma once

#include "types/power_up_type.h"

namespace Pellmar::Gameplay {

/// Carries out a power-up that was tapped on the board at `position`, which costs no inventory. False when it would
/// have no effect now.
bool TryUsePickUp(PowerUpType type, Vec3 position);

}  // namespace Pellmar::Gameplay
