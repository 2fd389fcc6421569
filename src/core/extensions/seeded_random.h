#pragma once

#include "core/namespaces.h"

namespace CorvaneGames::Utils {

/// As a seed: the millisecond of the current UTC time.
inline constexpr int ClockSeed = -1;

/// Reseeds the shared generator, as every operation that takes a `seed` does before it draws. Returns the seed used.
int ApplySeed(int seed);

namespace BoolExtensions {

bool Random(int seed = ClockSeed);

}  // namespace BoolExtensions

/// A repeatable sequence apart from the shared generator.
class RandomGenerator {
 public:
  static void Initialize(int seed) { FixedSeedRandom.Seed(seed); }
  /// From 0 up to but not including 1.
  static float GetFloat();
  static int GetInt() { return GetInt(0, std::numeric_limits<int>::max()); }
  /// `max` is excluded.
  static int GetInt(int min, int max) { return FixedSeedRandom.Range(min, max); }

 private:
  static inline RandomStream FixedSeedRandom{0};
};

}  // namespace CorvaneGames::Utils
