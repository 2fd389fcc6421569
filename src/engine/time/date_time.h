#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/codec.h"
#include "engine/time/time_span.h"

namespace Pellmar::Engine {

PELLMAR_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

/// A Gregorian date and time of the years 1 to 9999, in ticks of 100 ns. It does not know its zone: the caller keeps
/// UTC and local values apart. Whatever would leave the range throws std::out_of_range.
class DateTime {
 public:
  /// The zero date, 0001-01-01 00:00:00.
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  static DateTime UnixEpoch();
  static DateTime FromTicks(int64_t ticks);
  static int DaysInMonth(int year, int month);

  /// Reads "M/d/yyyy" or "yyyy-MM-dd", then an optional "H:mm[:ss[.fffffff]]" with an optional AM or PM. A text that
  /// ends in "Z" or an offset such as "+02:00" gives that instant in UTC.
  static std::optional<DateTime> TryParse(std::string_view text);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr bool IsZero() const { return ticks_ == 0; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  Engine::DayOfWeek DayOfWeek() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::TicksPerDay); }
  /// The midnight at which this day began.
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  /// These keep the day of the month, or take the last day of a month that is too short.
  DateTime AddMonths(int64_t months) const;
  DateTime AddYears(int years) const { return AddMonths(int64_t{years} * 12); }
  /// As `+`, but stops at either end of the range, for a date that the player's clock decides.
  DateTime AddClamped(TimeSpan span) const;

  /// Conversions by the device's zone; they stop at the ends of the range.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  /// Fills in yyyy, MM or M, dd or d, HH or H, hh or h, mm, ss, f to fffffff and tt; other characters stay.
  std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;
  /// This local time with the device's offset: "2027-03-01T10:00:00.25+02:00".
  std::string ToLocalIso8601() const;

  DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.Ticks()); }
  DateTime operator-(TimeSpan span) const { return FromTicks(ticks_ - span.Ticks()); }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks_ = 0;
};

/// Any text that `TryParse` reads; written as "yyyy-MM-ddTHH:mm:ss.fffffff".
PELLMAR_DECLARE_CODEC(DateTime);

}  // namespace Pellmar::Engine

template <>
struct fmt::formatter<Pellmar::Engine::DateTime> : fmt::formatter<std::string_view> {
  auto format(Pellmar::Engine::DateTime date, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(date.ToString(), context);
  }
};
