/*
 * Converts and shades colours, grows and moves boxes, and builds and takes apart rotations on top
 * of glm. The functions keep no state. `Normalized` turns a vector too short to have a direction
 * into exactly zero, and `AngleAxis` and `LookRotation` rely on that to fall back to no rotation.
 */
#include "engine/core/math.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Pellmar::Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits(text.substr(1));
  // "#F80" becomes "FF8800" here and "FF8800FF" below, so one path reads all three forms.
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "FF";
  std::uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  // `from_chars` stops at the first character that is no hex digit, so `end` is reached only when
  // all eight are good.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
  const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xFFU) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  const std::string rgb = fmt::format("#{:02X}{:02X}{:02X}", byte(R), byte(G), byte(B));
  // Opaque is judged after rounding: an alpha of 0.999 gives 255 and is left out.
  return byte(A) == 255 ? rgb : fmt::format("{}{:02X}", rgb, byte(A));
}

bool Bounds::Contains(Vec3 point) const {
  return glm::clamp(point, Min, Max) == point;
}

// A default box already holds the origin, so start from a first point to get a tight fit.
void Bounds::Include(Vec3 point) {
  Min = glm::min(Min, point);
  Max = glm::max(Max, point);
}

// Adds up how far each half side reaches along each world axis, without visiting corners. Half
// sides of (1, 2, 3) turned by 90 degrees about z reach (2, 1, 3).
Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 center = matrix * Vec4(Center(), 1);
  const Vec3 half = Size() / 2.0F;
  Vec3 reach{0};
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

Color Lerp(const Color& from, const Color& to, float t) {
  const Vec4 mixed = Lerp(from.ToVec4(), to.ToVec4(), t);
  return {mixed.x, mixed.y, mixed.z, mixed.w};
}

Color Shade(const Color& color, float amount) {
  const float t = Clamp01(std::abs(amount));
  // A pale colour needs much more saturation than a strong one if its shadow is not to turn grey.
  const float richness = 2.2F + 16 * std::pow(std::min({color.R, color.G, color.B}), 6.0F);
  // An amount of 0 keeps the channel, 1 gives white, and -1 leaves at most 28% of it.
  const auto shade = [&](float channel) {
    return amount < 0 ? std::pow(channel, 1 + richness * t) * (1 - 0.72F * t)
                      : 1 - std::pow(1 - channel, 1 + t) * (1 - t);
  };
  return {shade(color.R), shade(color.G), shade(color.B), color.A};
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
  return glm::normalize(glm::slerp(from, to, t));
}

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float max_step) {
  return std::abs(target - current) <= max_step ? target : current + std::copysign(max_step, target - current);
}

int RoundToInt(float value) {
  return static_cast<int>(std::lrint(value));
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-6F ? vector / length : Vec3(0);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? NoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, Direction::Up) * AngleAxis(degrees.x, Direction::Right) *
         AngleAxis(degrees.z, Direction::Forward);
}

// Undoes `FromEuler`, with x taken between -90 and 90 before the wrap, so (100, 0, 0) comes back
// as the same rotation written (80, 180, 180).
Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float level = std::hypot(m[2][0], m[2][2]);
  Vec3 angles{std::atan2(-m[2][1], level), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
  // Looking straight up or down, y and z turn about the same axis; y takes it all.
  if (level < 1e-4F) angles = {angles.x, std::atan2(-m[0][2], m[0][0]), 0};
  angles = glm::degrees(angles);
  // -90 becomes 270, but a tiny negative left by rounding becomes a tiny positive instead of
  // nearly 360.
  for (int axis = 0; axis < 3; ++axis)
    angles[axis] = angles[axis] < -1e-4F ? angles[axis] + 360 : std::abs(angles[axis]);
  return angles;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return NoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` lies along `forward` or is zero, so another sideways axis is needed: world right made
  // square to z, or, when z itself runs close to world right, one taken from world up.
  if (x == Vec3(0))
    x = std::abs(z.x) < 0.9F ? Normalized(Direction::Right - z * z.x) : Normalized(glm::cross(Direction::Up, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace Pellmar::Engine
