#pragma once

#include "core/extensions/seeded_random.h"
#include "types/int_pair.h"

namespace CorvaneGames::Utils::IntExtensions {

/// A whole number from x up to but not including y.
float Random(IntPair range, int seed = ClockSeed);
/// Both ends included.
inline bool Within(int value, IntPair range) {
  return range.x <= value && value <= range.y;
}

/// Throws std::invalid_argument outside 1 to 3999.
std::string ToRoman(int value);
/// "1st", "12th", "23rd". Throws std::out_of_range below 1.
std::string ToPlacingString(int number);
/// The English ordinal's form: 1, 2 or 3 for "st", "nd" or "rd", and 0 for "th". Throws std::out_of_range below 1.
int PlacingForm(int number);
/// (percent, 100) of a bar on which no progress shows as `min_normalized` and the total as `max_normalized`.
IntPair GetScaledProgress(int progress, int total, float min_normalized, float max_normalized);

}  // namespace CorvaneGames::Utils::IntExtensions
