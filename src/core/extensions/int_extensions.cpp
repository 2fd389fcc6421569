/*
 * Turns whole numbers into random draws, Roman numerals, English ordinals and percentages.
 */
#include "core/extensions/int_extensions.h"

#include <stdexcept>

namespace CorvaneGames::Utils::IntExtensions {

float Random(IntPair range, int seed) {
  ApplySeed(seed);
  return static_cast<float>(Engine::Random::Range(range.x, range.y));
}

std::string ToRoman(int value) {
  static constexpr std::array Thousands = {"", "M", "MM", "MMM"};
  static constexpr std::array Hundreds = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
  static constexpr std::array Tens = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
  static constexpr std::array Units = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
  // The limit also keeps the thousands digit inside its table of four entries.
  if (!Within(value, {1, 3999})) throw std::invalid_argument("Input value must be between 1 and 3999.");
  // Each decimal digit picks its own piece: 1994 joins M, CM, XC and IV into MCMXCIV.
  return std::string(Thousands[value / 1000]) + Hundreds[value / 100 % 10] + Tens[value / 10 % 10] + Units[value % 10];
}

int PlacingForm(int number) {
  if (number <= 0) throw std::out_of_range("Number must be positive.");
  // The last two digits are checked first because 11 to 13 take "th": 112 returns 0, while 22
  // returns 2 for "nd". A final 0 also returns 0.
  const bool regular = Within(number % 100, {11, 13}) || number % 10 > 3;
  return regular ? 0 : number % 10;
}

std::string ToPlacingString(int number) {
  static constexpr std::array Suffixes = {"th", "st", "nd", "rd"};
  return std::to_string(number) + Suffixes[PlacingForm(number)];
}

IntPair GetScaledProgress(int progress, int total, float min_normalized, float max_normalized) {
  if (total == 0) {
    Log::Warning("Total progress cannot be zero.");
    return {0, 1};
  }
  // Both are converted before dividing, as integer division would cut 3 / 4 to 0. Between bounds
  // of 0 and 1 that share gives {75, 100}.
  const float done = static_cast<float>(progress) / static_cast<float>(total);
  return {RoundToInt(Lerp(min_normalized, max_normalized, done) * 100), 100};
}

}  // namespace CorvaneGames::Utils::IntExtensions
