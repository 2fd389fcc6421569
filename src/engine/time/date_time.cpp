/*
 * Maps a count of ticks since 0001-01-01 to calendar fields and back, leaving the step between day
 * numbers and dates to std::chrono. The constructor and FromTicks enforce the range, and the
 * operators go through FromTicks, so they throw at the ends; AddClamped and the zone conversions
 * go through Shifted and stop there instead. The zone's offset comes from WallClock. ToString
 * builds text from runs of equal pattern letters, and the codec writes with it and reads with
 * TryParse.
 */
#include "engine/time/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/time/wall_clock.h"

namespace Pellmar::Engine {
namespace {

namespace chrono = std::chrono;

constexpr int LastYear = 9999;
constexpr int64_t DaysBeforeUnixEpoch = 719'162;
constexpr int64_t DaysInRange = 3'652'059;
// The last tick of 9999-12-31; one more would begin the year 10000.
constexpr int64_t MaxTicks = DaysInRange * TimeSpan::TicksPerDay - 1;

void RequireInRange(bool in_range) {
  if (!in_range) throw std::out_of_range("The date does not exist or lies outside the years 1 to 9999.");
}

chrono::year_month_day CalendarDate(int64_t ticks) {
  // The ticks of a DateTime are never negative, so the division rounds down to the start of the
  // day.
  return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

DateTime Shifted(DateTime date, TimeSpan span) {
  // Both lie within about 2^62, so the sum cannot overflow once the span is held to the calendar's length.
  const int64_t shift = std::clamp<int64_t>(span.Ticks(), -MaxTicks, MaxTicks);
  return DateTime::FromTicks(std::clamp<int64_t>(date.Ticks() + shift, 0, MaxTicks));
}

std::string Fraction(DateTime date) {
  return fmt::format("{:07}", date.Ticks() % TimeSpan::TicksPerSecond);
}

// The run's length is a minimum width: March is 3 for "M" and 03 for "MM", and no digit of a
// longer number is cut off.
std::string FormatRun(DateTime date, char letter, size_t length) {
  const auto padded = [length](int value) { return fmt::format("{:0{}}", value, length); };
  switch (letter) {
    case 'y':
      return padded(date.Year());
    case 'M':
      return padded(date.Month());
    case 'd':
      return padded(date.Day());
    case 'H':
      return padded(date.Hour());
    case 'h':
      // Hours 0 and 12 both give 12, and 13 gives (13 + 11) % 12 + 1 = 1.
      return padded((date.Hour() + 11) % 12 + 1);
    case 'm':
      return padded(date.Minute());
    case 's':
      return padded(date.Second());
    case 'f':
      // Cut, not rounded: 0.259 s as "ff" is 25.
      return Fraction(date).substr(0, length);
    case 't':
      return date.Hour() < 12 ? "AM" : "PM";
    default:
      return std::string(length, letter);
  }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // The year and month are checked inside DaysInMonth, which throws before the calendar is asked
  // about them.
  RequireInRange(day >= 1 && day <= DaysInMonth(year, month));
  RequireInRange(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60);
  const int64_t days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
  ticks_ = (days + DaysBeforeUnixEpoch) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
           minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

DateTime DateTime::MaxValue() {
  return FromTicks(MaxTicks);
}

DateTime DateTime::UnixEpoch() {
  return FromTicks(DaysBeforeUnixEpoch * TimeSpan::TicksPerDay);
}

DateTime DateTime::FromTicks(int64_t ticks) {
  RequireInRange(ticks >= 0 && ticks <= MaxTicks);
  DateTime date;
  date.ticks_ = ticks;
  return date;
}

int DateTime::DaysInMonth(int year, int month) {
  RequireInRange(year >= 1 && year <= LastYear && month >= 1 && month <= 12);
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
  return static_cast<int>(CalendarDate(ticks_).year());
}

int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).day()));
}

int DateTime::DayOfYear() const {
  return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
  // The zero date was a Monday.
  return static_cast<Engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddMonths(int64_t months) const {
  // One number counts the months, January being 0: 2027-01-31 plus 1 month is 2027 * 12 + 0 + 1 =
  // 24325, which splits into year 2027 and month 1 + 1, and the day drops to 28.
  const int64_t since_year_zero = Year() * 12 + Month() - 1 + months;
  // Tested before the narrowing to int below; 12 stands for January of the year 1.
  RequireInRange(since_year_zero >= 12 && since_year_zero / 12 <= LastYear);
  const int year = static_cast<int>(since_year_zero / 12);
  const int month = static_cast<int>(since_year_zero % 12) + 1;
  // The constructor takes whole seconds, so adding the time of day keeps the ticks below a second.
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

DateTime DateTime::AddClamped(TimeSpan span) const {
  return Shifted(*this, span);
}

DateTime DateTime::ToLocalTime() const {
  return Shifted(*this, WallClock::UtcOffset(*this));
}

DateTime DateTime::ToUniversalTime() const {
  // The offset depends on the instant being sought; a first guess brings us to the right side of a clock change.
  const DateTime guess = Shifted(*this, -WallClock::UtcOffset(*this));
  return Shifted(*this, -WallClock::UtcOffset(guess));
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    // The last run finds no different character and gets npos, which min turns into the remaining
    // length.
    const size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
    text += FormatRun(*this, pattern.front(), run);
    pattern.remove_prefix(run);
  }
  return text;
}

std::string DateTime::ToLocalIso8601() const {
  std::string fraction = "." + Fraction(*this);
  // ".2500000" becomes ".25"; when all the digits are zero, npos + 1 wraps to 0 and the dot goes
  // as well.
  fraction.erase(fraction.find_last_not_of(".0") + 1);
  const TimeSpan offset = *this - ToUniversalTime();
  // The sign comes from the whole offset, because Hours() is 0 for -00:30 and would lose it.
  return fmt::format("{}{}{}{:02}:{:02}", ToString("yyyy-MM-ddTHH:mm:ss"), fraction,
                     offset < TimeSpan::Zero() ? '-' : '+', std::abs(offset.Hours()), std::abs(offset.Minutes()));
}

void Codec<DateTime>::Read(const Data& data, DateTime& value, const ReadContext& /*context*/) {
  const std::optional<DateTime> date = DateTime::TryParse(data.AsString());
  if (!date) data.Fail("expected a date, such as 03/07/2027 14:05:00");
  value = *date;
}

Data Codec<DateTime>::Write(const DateTime& value) {
  // Seven fraction digits reach down to single ticks, so TryParse gives back the same value; the
  // text has no offset, so nothing is shifted.
  return value.ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
}

}  // namespace Pellmar::Engine
