/*
 * Converts colours between RGB and HSV and rewrites colour codes inside text. Both replacers end
 * in one loop, which copies the text between matches unchanged and puts the next listed colour in
 * place of each match.
 */
#include "core/extensions/color_extensions.h"

#include <cmath>
#include <regex>

namespace CorvaneGames::Utils::ColorExtensions {
namespace {

std::string ReplaceMatches(const std::string& text, const std::regex& pattern, const std::vector<Color>& colors) {
  // With no colours, the size minus 1 below would wrap round to a huge index.
  if (colors.empty()) return text;
  std::string result;
  std::size_t index = 0;
  auto copied = text.begin();
  for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
    result.append(copied, (*match)[0].first);
    result += colors[std::min(index++, colors.size() - 1)].WithAlpha(1).ToHex();
    copied = (*match)[0].second;
  }
  return result.append(copied, text.end());
}

}  // namespace

Vec3 ToHsv(Color color) {
  const float value = std::max({color.R, color.G, color.B});
  const float chroma = value - std::min({color.R, color.G, color.B});
  // A grey has no hue, and its chroma of 0 would be a divisor below.
  if (chroma == 0 || value == 0) return {0, 0, value};
  float sixths = (color.G - color.B) / chroma;
  if (value != color.R) {
    sixths = value == color.G ? 2 + (color.B - color.R) / chroma : 4 + (color.R - color.G) / chroma;
  }
  // Reds that lean to blue come out negative and wrap round: (1, 0, 0.5) gives -0.5, then 5.5 / 6,
  // about 0.917.
  return {(sixths < 0 ? sixths + 6 : sixths) / 6, chroma / value, value};
}

Color FromHsv(Vec3 hsv) {
  const auto channel = [hsv](float offset) {
    const float position = std::fmod(offset + (hsv.x - std::floor(hsv.x)) * 6, 6.0F);
    // For hue 0, offset 5 gives min(5, -1), clamped to 0, so red keeps the full value; offset 3
    // gives 1, so green drops to value * (1 - saturation).
    return hsv.z * (1 - hsv.y * Clamp01(std::min(position, 4 - position)));
  };
  return {channel(5), channel(3), channel(1), 1};
}

Color SetBrightness(Color color, float brightness) {
  const Vec3 hsv = ToHsv(color);
  return FromHsv({hsv.x, hsv.y, brightness});
}

bool TryGetColorFormatterIndexes(const std::string& text, int& start, int& end) {
  static const std::regex Tag("<color=#([A-Fa-f0-9]{6})>");
  std::smatch match;
  const bool found = std::regex_search(text, match, Tag);
  start = found ? static_cast<int>(match.position()) : -1;
  end = found ? start + static_cast<int>(match.length()) : -1;
  return found;
}

std::string ReplaceColors(const std::string& text, const std::vector<Color>& colors) {
  static const std::regex Code("#([A-Fa-f0-9]{6})");
  return ReplaceMatches(text, Code, colors);
}

std::string ReplaceColors(const std::string& text, const std::string& pattern, const std::vector<Color>& colors) {
  if (colors.empty()) return text;
  // A braced word is escaped to match literally, while a count such as {6} starts with a digit and
  // still repeats what precedes it.
  static const std::regex BracedWord(R"(\{([A-Za-z_]\w*)\})");
  return ReplaceMatches(text, std::regex(std::regex_replace(pattern, BracedWord, R"(\{$1\})")), colors);
}

}  // namespace CorvaneGames::Utils::ColorExtensions
