#pragma once

#include <cmath>

namespace Pellmar::Engine {

/// A level on its way to another, quickly at first and gently at the end.
struct AudioFade {
  float From = 0;
  float To = 0;
  float Seconds = 0;
  float Elapsed = 0;

  bool IsOver() const { return Elapsed >= Seconds; }
  /// Moves on, and gives the level reached.
  float Advance(float seconds) {
    Elapsed += seconds;
    if (IsOver()) return To;
    const float done = Elapsed / Seconds;
    return std::lerp(From, To, done * (2 - done));
  }
};

}  // namespace Pellmar::Engine
