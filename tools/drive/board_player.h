#pragma once

#include "drive/driver.h"

namespace Pellmar::Drive {

/// Makes one move on the board as a steady player would: it sees only what a tap could reach, uses no power-up
/// button, and takes 0.7 s over it. False when it finds nothing to tap.
bool PlayOneMove(Driver& driver);

}  // namespace Pellmar::Drive
