#pragma once

#include "core/namespaces.h"

namespace CorvaneGames::Utils {

namespace ColorExtensions {

/// Hue, saturation and value; the hue runs from 0 to 1.
Vec3 ToHsv(Color color);
/// Opaque, and not clamped.
Color FromHsv(Vec3 hsv);

inline float Hue(Color color) {
  return ToHsv(color).x;
}
Color SetBrightness(Color color, float brightness);
inline Color SetColor(Color color, Color new_color, bool keep_alpha) {
  return keep_alpha ? new_color.WithAlpha(color.A) : new_color;
}
inline Color NewColorWithAlpha(Color color, float alpha) {
  return color.WithAlpha(alpha);
}
inline float SetAlpha(Color& color, float alpha) {
  return color.A = alpha;
}

/// The byte range of the first "<color=#RRGGBB>" tag; both are -1 when there is none.
bool TryGetColorFormatterIndexes(const std::string& text, int& start, int& end);
/// Gives each "#RRGGBB" the next colour of the list; the last one repeats.
std::string ReplaceColors(const std::string& text, const std::vector<Color>& colors);
/// The same for the matches of a regular expression, in which a brace that starts no count is plain text.
std::string ReplaceColors(const std::string& text, const std::string& pattern, const std::vector<Color>& colors);

}  // namespace ColorExtensions

namespace ColorExtension {

inline Color SetColorR(Color color, float red) {
  return {red, color.G, color.B, color.A};
}
inline Color SetColorG(Color color, float green) {
  return {color.R, green, color.B, color.A};
}
inline Color SetColorAlpha(Color color, float alpha) {
  return color.WithAlpha(alpha);
}
inline Color SetColorB(Color color, float blue) {
  return {color.R, color.G, blue, color.A};
}

}  // namespace ColorExtension
}  // namespace CorvaneGames::Utils
