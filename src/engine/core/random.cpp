/*
 * Draws numbers, points and rotations from 64-bit streams. A private entropy stream, seeded once
 * from the random device, hands seeds to the rules' stream and the effects' stream, which are
 * built on first use. After `Entropy::Replace` all three follow from one number, so the same calls
 * in the same order give the same values.
 */
#include "engine/core/random.h"

#include <fmt/format.h>

#include <random>

namespace Pellmar::Engine {
namespace {

RandomStream& EntropyStream() {
  static RandomStream stream = [] {
    std::random_device device;
    return RandomStream(static_cast<std::int64_t>((std::uint64_t{device()} << 32U) | device()));
  }();
  return stream;
}

}  // namespace

void RandomStream::Seed(std::int64_t seed) {
  state_ = static_cast<std::uint64_t>(seed);
  // Scrambles the seed. Left raw, two seeds that differ by the constant added in `Next` would give
  // the same sequence, shifted by one draw.
  state_ = Next();
}

// SplitMix64. Saves hold seeds, so the algorithm must stay.
std::uint64_t RandomStream::Next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15U;
  bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
  bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
  return bits ^ (bits >> 31U);
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since a span such as -2000000000 to 2000000000 overflows an int. With min 3 and
  // max 7 the span is 4, and a draw of 10 gives 3 + 10 % 4 = 5.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Range(float min, float max) {
  // The top 24 bits are all that a float holds exactly; dividing by the largest such value lets
  // the result reach `max` itself.
  constexpr float Steps = (1U << 24U) - 1;
  return Lerp(min, max, static_cast<float>(Next() >> 40U) / Steps);
}

Vec2 RandomStream::InsideUnitCircle() {
  while (true) {
    const Vec2 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
    // Points in the corners of the square are thrown away to keep the spread even, so the number
    // of draws used varies.
    if (glm::dot(point, point) <= 1) return point;
  }
}

Vec3 RandomStream::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

Vec3 RandomStream::OnUnitSphere() {
  const Vec3 direction = Normalized(InsideUnitSphere());
  // The centre has no direction, so Up stands in for it.
  return direction == Vec3(0) ? Direction::Up : direction;
}

Quat RandomStream::Rotation() {
  const Quat facing = LookRotation(OnUnitSphere());
  return facing * AngleAxis(Range(0.0F, 360.0F), Direction::Forward);
}

RandomStream& Random::Shared() {
  static RandomStream stream(Entropy::NextSeed());
  return stream;
}

RandomStream& Random::Effects() {
  static RandomStream stream(Entropy::NextSeed());
  return stream;
}

void Entropy::Replace(std::int64_t seed) {
  // Both streams must exist before the reseeding: building one takes a seed from the entropy
  // stream, which would shift the seeds handed out below.
  RandomStream& shared = Random::Shared();
  RandomStream& effects = Random::Effects();
  EntropyStream().Seed(seed);
  shared.Seed(NextSeed());
  effects.Seed(NextSeed());
}

std::int64_t Entropy::NextSeed() {
  return static_cast<std::int64_t>(EntropyStream().Next());
}

std::string Entropy::NewGuid() {
  const std::uint64_t high = EntropyStream().Next();
  const std::uint64_t low = EntropyStream().Next();
  // The literal 4 and the 0x8000 bit mark a random GUID. `low >> 50` leaves 14 bits, so the fourth
  // group runs from 8000 to bfff.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32U, (high >> 16U) & 0xFFFFU, high & 0xFFFU,
                     0x8000U | (low >> 50U), low & 0xFFFFFFFFFFFFU);
}

}  // namespace Pellmar::Engine
