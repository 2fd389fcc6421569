#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>

// World space is left-handed: x right, y up, z forward. Angles are in degrees.
// Screen and canvas space are in logical pixels from the bottom left.
namespace Pellmar::Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979F;
inline constexpr Quat NoRotation{1, 0, 0, 0};

namespace Direction {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Direction

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
  float R = 1;
  float G = 1;
  float B = 1;
  float A = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> FromHex(std::string_view text);

  /// "#RRGGBB", or "#RRGGBBAA" when not opaque.
  std::string ToHex() const;
  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
  constexpr Vec4 ToVec4() const { return {R, G, B, A}; }
  constexpr Color operator*(const Color& other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
  bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle; X and Y are its lower left corner.
struct Rect {
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  Vec2 Min() const { return {X, Y}; }
  Vec2 Max() const { return {X + Width, Y + Height}; }
  Vec2 Size() const { return {Width, Height}; }
  Vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= X && p.y >= Y && p.x <= X + Width && p.y <= Y + Height; }
  bool Overlaps(const Rect& o) const {
    return X < o.X + o.Width && o.X < X + Width && Y < o.Y + o.Height && o.Y < Y + Height;
  }
  bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
  Vec3 Min{0};
  Vec3 Max{0};

  Vec3 Center() const { return (Min + Max) / 2.0F; }
  Vec3 Size() const { return Max - Min; }
  bool Contains(Vec3 point) const;
  void Include(Vec3 point);
  /// The smallest box around this one after `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 Origin{0};
  Vec3 Direction{0, 0, 1};

  Vec3 At(float distance) const { return Origin + Direction * distance; }
};

constexpr float Clamp01(float value) {
  return value < 0 ? 0 : (value > 1 ? 1 : value);
}

/// Not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
Color Lerp(const Color& from, const Color& to, float t);
/// Lighter for an amount up to 1, darker down to -1, and vivid either way, as a painter would shade it.
Color Shade(const Color& color, float amount);
Quat Lerp(const Quat& from, const Quat& to, float t);
/// Where `value` lies between `from` and `to`, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float max_step);
/// Rounds half to even.
int RoundToInt(float value);
/// The zero vector stays zero.
Vec3 Normalized(Vec3 vector);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that points +z along `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Direction::Up);

}  // namespace Pellmar::Engine
