#pragma once

#include <cmath>

#include "core/extensions/seeded_random.h"

namespace CorvaneGames::Utils {

/// A range is a pair whose x is the lower bound and y the upper. Rounding is half to even.
namespace FloatExtension {

/// A range that gives a fresh draw from the shared generator each time it is read.
class RandomFloat {
 public:
  RandomFloat(float min, float max) : _min(min), _max(max) {}
  float Value() const { return Engine::Random::Range(_min, _max); }

 private:
  float _min;
  float _max;
};

/// Both ends included.
float Random(Vec2 range, int seed = ClockSeed);
inline bool Within(float value, Vec2 range) {
  return range.x <= value && value <= range.y;
}
/// Whether a draw from 0 to 1 falls in the band, whose upper end is excluded.
bool EvaluateChance(Vec2 band, int seed = ClockSeed);
/// One draw decides whether the score grows by an amount of `increase_range`, drops to 0, or stays (false).
bool EvaluateScore(Vec2 increase_band, Vec2 reset_band, Vec2 increase_range, float& score, int seed = ClockSeed);

inline float Distance(Vec2 range) {
  return range.y - range.x;
}
/// Maps `min` to 0.1 and `max` to 0.9.
float NormalizeToRange(float value, float min, float max);
inline Vec3 ToUniformVector3(float value) {
  return Vec3(value);
}

/// The nearest multiple of `step`.
int RoundToNearestInteger(float value, int step);
/// The same for a step above 0 and up to 1; any other gives 0.
float RoundToNearestFloat(float value, float step);
/// These work in single precision, and stop at the limits of int.
int FloorToInt(double value);
int CeilToInt(double value);
/// Changes the variable itself.
inline float Clamp01(float& value) {
  return value = Engine::Clamp01(value);
}
inline float Frac(float value) {
  return value - std::floor(value);
}

}  // namespace FloatExtension

namespace MathExtensions {

/// Maps the range `from1`..`to1` onto `from2`..`to2`, without clamping.
inline float Remap(float value, float from1, float to1, float from2, float to2) {
  return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
}

}  // namespace MathExtensions

namespace AudioExtensions {

/// The decibels of a linear volume: 1 is 0 and silence is -80.
inline float ToVolume(float volume) {
  return 20 * std::log10(std::clamp(volume, 0.0001F, 1.0F));
}

}  // namespace AudioExtensions
}  // namespace CorvaneGames::Utils
