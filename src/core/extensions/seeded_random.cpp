/*
 * Seeds the shared generator, and turns whole-number draws into floats.
 */
#include "core/extensions/seeded_random.h"

#include "engine/time/wall_clock.h"

namespace CorvaneGames::Utils {

int ApplySeed(int seed) {
  if (seed == ClockSeed) seed = WallClock::UtcNow().Millisecond();
  Random::Seed(seed);
  return seed;
}

bool BoolExtensions::Random(int seed) {
  ApplySeed(seed);
  return Engine::Random::Range(0, 2) == 1;
}

float RandomGenerator::GetFloat() {
  // A float holds whole numbers exactly up to 2^24, so the largest quotient stays below 1.
  constexpr int Steps = 1 << std::numeric_limits<float>::digits;
  return static_cast<float>(GetInt(0, Steps)) / Steps;
}

}  // namespace CorvaneGames::Utils
