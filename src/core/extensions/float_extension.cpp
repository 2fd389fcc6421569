/*
 * Draws random numbers, tests them against bands and rounds values to steps or whole numbers. The
 * seeded functions apply their seed before they draw from the shared generator.
 */
#include "core/extensions/float_extension.h"

namespace CorvaneGames::Utils::FloatExtension {
namespace {

bool InBand(float draw, Vec2 band) {
  // Bands that touch never share a draw: 0.3 belongs to 0.3..1 and not to 0..0.3.
  return band.x <= draw && draw < band.y;
}

int Saturated(double whole) {
  using Limits = std::numeric_limits<int>;
  // Casting NaN or a number beyond int is undefined, so NaN becomes 0 and 3e9 stops at 2147483647.
  return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

float Random(Vec2 range, int seed) {
  ApplySeed(seed);
  return Engine::Random::Range(range.x, range.y);
}

bool EvaluateChance(Vec2 band, int seed) {
  return InBand(Random({0, 1}, seed), band);
}

bool EvaluateScore(Vec2 increase_band, Vec2 reset_band, Vec2 increase_range, float& score, int seed) {
  seed = ApplySeed(seed);
  const float draw = Engine::Random::Value();
  // The increase band is tested first, so it wins where the two overlap.
  if (InBand(draw, increase_band)) {
    score += Random(increase_range, seed);
    return true;
  }
  if (!InBand(draw, reset_band)) return false;
  score = 0;
  return true;
}

float NormalizeToRange(float value, float min, float max) {
  return MathExtensions::Remap(value, min, max, 0.1F, 0.9F);
}

int RoundToNearestInteger(float value, int step) {
  if (step < 1) Log::Error("[FloatExtension] : roundOffPrecision parameter should greater than or equal to 1");
  // With a step of 5, 12.4 becomes 2.48 steps, rounds to 2 and returns 10.
  return step == 0 ? 0 : step * RoundToInt(value / static_cast<float>(step));
}

float RoundToNearestFloat(float value, float step) {
  if (step <= 0 || step > 1) {
    Log::Error("[FloatExtension] : roundOffPrecision parameter should be between 0f and 1f");
    return 0;
  }
  const float steps_per_unit = 1 / step;
  return std::nearbyint(value * steps_per_unit) / steps_per_unit;
}

int FloorToInt(double value) {
  // Narrowing comes before the floor, so 2.9999999999 becomes 3 and stays 3.
  return Saturated(std::floor(static_cast<float>(value)));
}

int CeilToInt(double value) {
  return Saturated(std::ceil(static_cast<float>(value)));
}

}  // namespace CorvaneGames::Utils::FloatExtension
