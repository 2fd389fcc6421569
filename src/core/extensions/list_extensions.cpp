/*
 * Picks a random list index by reseeding the shared generator, bringing both bounds into the list,
 * and throwing before the draw when nothing remains.
 */
#include "core/extensions/list_extensions.h"

namespace CorvaneGames::Utils {

int ListExtensions::RandomIndex(int count, int start, int end, int seed) {
  ApplySeed(seed);
  const int lower = std::clamp(start, 0, count);
  const int upper = end >= 0 && end < count ? end : count;
  if (lower == count || lower > upper) {
    throw std::out_of_range(fmt::format("No item lies between {} and {} in a list of {}.", start, end, count));
  }
  return Random::Range(lower, upper);
}

}  // namespace CorvaneGames::Utils
