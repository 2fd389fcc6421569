#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace Pellmar::Engine {

/// A generator of fixed algorithm: the same seed gives the same draws on every machine.
class RandomStream {
 public:
  explicit RandomStream(std::int64_t seed = 0) { Seed(seed); }

  void Seed(std::int64_t seed);
  std::uint64_t Next();
  /// From `min` up to but not including `max`; `min` when that is empty.
  int Range(int min, int max);
  /// Both ends included.
  float Range(float min, float max);
  float Value() { return Range(0.0F, 1.0F); }
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  Quat Rotation();

 private:
  std::uint64_t state_ = 0;
};

namespace Random {
/// The generator of the game's rules, and shorthands for it.
RandomStream& Shared();
inline void Seed(int seed) {
  Shared().Seed(seed);
}
inline int Range(int min, int max) {
  return Shared().Range(min, max);
}
inline float Range(float min, float max) {
  return Shared().Range(min, max);
}
inline float Value() {
  return Shared().Value();
}

/// For particles and other looks, which must not disturb the rules' draws.
RandomStream& Effects();
}  // namespace Random

/// The one source of unpredictable values.
namespace Entropy {
/// Makes it predictable, and reseeds both generators from it.
void Replace(std::int64_t seed);
std::int64_t NextSeed();
/// 36 characters, as in "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
std::string NewGuid();
}  // namespace Entropy

}  // namespace Pellmar::Engine
