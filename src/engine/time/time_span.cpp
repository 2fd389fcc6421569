/*
 * Turns a fractional count of a unit into whole ticks, rounded to the nearest.
 */
#include "engine/time/time_span.h"

#include <cmath>
#include <stdexcept>

namespace Pellmar::Engine {

TimeSpan TimeSpan::FromUnits(double count, int64_t unit) {
  constexpr double LongestTicks = 10'000.0 * 366 * TicksPerDay;
  const double ticks = count * static_cast<double>(unit);
  // Negated so that NaN throws too; the limit, about 3.2e18 ticks, fits int64_t.
  if (!(std::abs(ticks) <= LongestTicks)) throw std::out_of_range("The time span is too long.");
  return TimeSpan(std::llround(ticks));
}

}  // namespace Pellmar::Engine
