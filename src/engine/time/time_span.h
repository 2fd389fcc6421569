/*
 * Keeps a length of time as one signed 64-bit tick count and derives everything else from it.
 * Doubles come in through FromUnits, which rounds and checks the range, and go out through In,
 * which divides. FromTicks, addition, subtraction and comparison stay in exact integers. DateTime
 * uses the same unit constants, so its ticks and these can be added directly.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace Pellmar::Engine {

/// A signed length of time in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;

  static constexpr TimeSpan Zero() { return {}; }
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

  /// These keep fractions, and throw std::out_of_range for NaN or more than 10,000 years.
  static TimeSpan FromMilliseconds(double value) { return FromUnits(value, TicksPerMillisecond); }
  static TimeSpan FromSeconds(double value) { return FromUnits(value, TicksPerSecond); }
  static TimeSpan FromMinutes(double value) { return FromUnits(value, TicksPerMinute); }
  static TimeSpan FromHours(double value) { return FromUnits(value, TicksPerHour); }
  static TimeSpan FromDays(double value) { return FromUnits(value, TicksPerDay); }

  constexpr int64_t Ticks() const { return ticks_; }

  /// The parts of the span, as a clock shows them; all are negative or zero in a negative span.
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  // The remainder drops whole days: 26 hours show as Days() 1 and Hours() 2, while TotalHours() is
  // 26. Division truncates toward zero, so -90 minutes give -1 and -30.
  constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

  constexpr double TotalDays() const { return In(TicksPerDay); }
  constexpr double TotalHours() const { return In(TicksPerHour); }
  constexpr double TotalMinutes() const { return In(TicksPerMinute); }
  constexpr double TotalSeconds() const { return In(TicksPerSecond); }
  constexpr double TotalMilliseconds() const { return In(TicksPerMillisecond); }

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  // The span's own ticks serve as the unit, so the product is rounded and range-checked like the
  // factories: 3 ticks * 2.5 is 7.5 and becomes 8.
  TimeSpan operator*(double factor) const { return FromUnits(factor, ticks_); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  // Private and explicit, so that a caller has to name the unit of a bare number.
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // A double holds whole numbers exactly up to 2^53, about 28 years of ticks; use Ticks() where a
  // longer span must be exact.
  constexpr double In(int64_t unit) const { return static_cast<double>(ticks_) / static_cast<double>(unit); }
  static TimeSpan FromUnits(double count, int64_t unit);

  int64_t ticks_ = 0;
};

}  // namespace Pellmar::Engine
