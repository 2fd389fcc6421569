/*
 * Turns a time into a value in one of two ways: by a named ease with its own formula, or by a
 * cubic through keys sorted by time. Curve::Evaluate chooses by whether keys_ is empty, so the
 * ease counts only when there are no keys. The Out and InOut eases have no formulas of their own
 * but mirror the In ones. The codec reads several notations into these two forms and writes back
 * either an ease's name or a map of times.
 */
#include "engine/tween/curve.h"

#include <algorithm>
#include <cmath>

namespace Pellmar::Engine {
namespace {

constexpr float BackOvershoot = 1.70158f;

// Ease lists each family as In, Out, InOut, after Linear.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
constexpr int EasesPerFamily = 3;

// Four parabolas that meet at height 1. The second has its lowest point, 0.75, at t = 1.5 / 2.75;
// half a unit to either side adds 7.5625 * (0.5 / 2.75)^2 = 0.25, which makes 1 again.
float BounceOut(float t) {
  constexpr float Steepness = 7.5625f;
  constexpr float Span = 2.75f;
  const auto hop = [t](float centre, float floor) {
    const float u = t - centre / Span;
    return Steepness * u * u + floor;
  };
  if (t < 1 / Span) return hop(0, 0);
  if (t < 2 / Span) return hop(1.5f, 0.75f);
  if (t < 2.5f / Span) return hop(2.25f, 0.9375f);
  return hop(2.625f, 0.984375f);
}

float EaseIn(Family family, float t) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * Pi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      return std::exp2(10 * (t - 1));
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Back:
      return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
    case Family::Elastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f);
    case Family::Bounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

float Slope(const Curve::Key& from, const Curve::Key& to) {
  return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
}

/// Flat at peaks and valleys, so that the curve never swings past a key.
float Tangent(const std::vector<Curve::Key>& keys, size_t index) {
  // Needs at least two keys, which Curve::Evaluate ensures by answering for a single key before it
  // gets here.
  if (index == 0) return Slope(keys[0], keys[1]);
  const float before = Slope(keys[index - 1], keys[index]);
  if (index + 1 == keys.size()) return before;
  const float after = Slope(keys[index], keys[index + 1]);
  // The harmonic mean stays near the gentler slope: 6 and 3 give 36 / 9 = 4. The test for <= 0
  // also keeps two level slopes from dividing by zero.
  return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  // Relies on the order of both enums. OutQuad is the sixth name, so index is 4: 4 / 3 = 1 is Quad
  // and 4 % 3 = 1 is Out. A new family must be added at the same place in both.
  const int index = static_cast<int>(ease) - 1;
  const auto family = static_cast<Family>(index / EasesPerFamily);
  switch (index % EasesPerFamily) {
    case 0:
      return EaseIn(family, t);
    case 1:
      return 1 - EaseIn(family, 1 - t);
    default:
      return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
  }
}

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // Stable, so keys that share a time keep their given order and make a jump from the first value
  // to the last.
  std::ranges::stable_sort(keys_, {}, &Key::Time);
}

Curve Curve::Through(const std::vector<float>& values) {
  // At least 1, so that a single value lands on time 0 instead of dividing by zero. Three values
  // get the times 0, 0.5 and 1.
  const float steps = std::max(1.0f, static_cast<float>(values.size()) - 1);
  std::vector<Key> keys;
  keys.reserve(values.size());
  for (const float value : values) keys.push_back({static_cast<float>(keys.size()) / steps, value});
  return Curve(std::move(keys));
}

float Curve::Evaluate(float t) const {
  if (keys_.empty()) return Engine::Evaluate(ease_, t);
  if (t <= keys_.front().Time) return keys_.front().Value;
  if (t >= keys_.back().Time) return keys_.back().Value;

  // The first key later than t. The two returns above guarantee a key on either side, and span is
  // above 0 even where keys share a time.
  const auto next = static_cast<size_t>(std::ranges::upper_bound(keys_, t, {}, &Key::Time) - keys_.begin());
  const Key& from = keys_[next - 1];
  const Key& to = keys_[next];
  const float span = to.Time - from.Time;
  const float u = (t - from.Time) / span;
  const float bend = Tangent(keys_, next - 1) * (1 - u) - Tangent(keys_, next) * u;
  // A cubic Hermite segment. For the values 1, 1.2, 1 at t = 0.25, u is 0.5 and the blend gives
  // 1.1; the tangents 0.4 and 0 add 0.5 * 0.25 * 0.2, so the result is 1.125.
  return std::lerp(from.Value, to.Value, u * u * (3 - 2 * u)) + span * u * (1 - u) * bend;
}

void Codec<Curve>::Read(const Data& data, Curve& value, const ReadContext& /*context*/) {
  if (data.IsString()) {
    value = data.As<Ease>();
  } else if (data.IsNumber()) {
    value = Curve::Constant(data.AsFloat());
  } else if (data.Size() == 0) {
    data.Fail("a curve needs an ease's name or at least one value");
  } else if (data.IsList()) {
    value = Curve::Through(data.As<std::vector<float>>());
  } else {
    std::vector<Curve::Key> keys;
    for (const auto& [time, key] : data.Entries())
      keys.push_back({Data::Scalar(time).At(key).AsFloat(), key.AsFloat()});
    value = Curve(std::move(keys));
  }
}

Data Codec<Curve>::Write(const Curve& value) {
  if (value.keys_.empty()) return EnumName(value.ease_);
  Data keys = Data::Map();
  // A constant or a list therefore comes back as a map of times, which Read accepts as well.
  for (const Curve::Key& key : value.keys_) keys.Set(fmt::format("{}", key.Time), key.Value);
  return keys;
}

}  // namespace Pellmar::Engine
