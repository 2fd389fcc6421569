#pragma once

#include "drive/driver.h"

namespace Pellmar::Drive {

/// A quick player's time over a move; a player who looks before each tap takes about 1.5 s.
inline constexpr double SecondsPerMove = 0.7;

/// Makes one move on the board as a steady player would: it sees only what a tap could reach, uses no power-up
/// button, and takes so many seconds over it. False when it finds nothing to tap.
bool PlayOneMove(Driver& driver, double seconds = SecondsPerMove);

}  // namespace Pellmar::Drive
