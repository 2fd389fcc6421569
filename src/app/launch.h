#pragma once

namespace Pellmar {

/// Where the window and the driver both start the game.
inline constexpr const char* FirstScene = "SplashScene";

}  // namespace Pellmar
