/*
 * Turns a date text into a DateTime by consuming a string view from the front. TryParse makes one
 * parser per text, and Parse reads the date, then a time and offset if more follows. Syntax
 * mistakes gather in a flag that is tested at the end, while impossible values such as month 13
 * throw from DateTime and are caught in TryParse, so both end as nullopt.
 */
#include <cctype>
#include <stdexcept>

#include "engine/time/date_time.h"

namespace Pellmar::Engine {
namespace {

/// Reads one date text from left to right. A mistake clears `valid_` and reading carries on harmlessly.
class DateParser {
 public:
  explicit DateParser(std::string_view text) : rest_(text) {}

  std::optional<DateTime> Parse() {
    SkipSpaces();
    DateTime date = ReadDate();
    const bool has_time = Take('T') || (SkipSpaces() && !rest_.empty());
    if (has_time) {
      const TimeSpan time = ReadTime();
      // Subtracting the offset gives UTC: 10:00+02:00 becomes 08:00, and 01:00+02:00 falls on the
      // day before.
      date += time - ReadOffset();
    }
    SkipSpaces();
    if (!valid_ || !rest_.empty()) return std::nullopt;
    return date;
  }

 private:
  DateTime ReadDate() {
    // A year of four digits puts the first separator at index 4, as in "2027-03-07"; in "3/7/2027"
    // it is at 1.
    const bool year_first = rest_.find_first_of("-/") == 4;
    const int first = ReadNumber(1, year_first ? 4 : 2);
    const char separator = rest_.starts_with('-') ? '-' : '/';
    Expect(separator);
    const int second = ReadNumber(1, 2);
    Expect(separator);
    const int third = year_first ? ReadNumber(1, 2) : ReadNumber(4, 4);
    if (!valid_) return {};
    return year_first ? DateTime(first, second, third) : DateTime(third, first, second);
  }

  TimeSpan ReadTime() {
    int hour = ReadNumber(1, 2);
    Expect(':');
    const int minute = ReadNumber(1, 2);
    const int second = Take(':') ? ReadNumber(1, 2) : 0;
    const TimeSpan fraction = Take('.') ? ReadFraction() : TimeSpan::Zero();
    SkipSpaces();
    if (const bool afternoon = Take('P'); afternoon || Take('A')) {
      Expect('M');
      valid_ = valid_ && hour <= 12;
      // 12 AM becomes 0 and 12 PM stays 12, because 12 % 12 is 0 before the afternoon's 12 is
      // added.
      hour = hour % 12 + (afternoon ? 12 : 0);
    }
    return DateTime(1, 1, 1, hour, minute, second).TimeOfDay() + fraction;
  }

  TimeSpan ReadFraction() {
    valid_ = valid_ && AtDigit();
    int64_t ticks = 0;
    // The first digit is worth 1,000,000 ticks, so ".25" gives 2,500,000. After seven digits the
    // unit is 0, and further digits are consumed but add nothing.
    for (int64_t unit = TimeSpan::TicksPerSecond / 10; AtDigit(); unit /= 10) ticks += unit * ReadNumber(1, 1);
    return TimeSpan::FromTicks(ticks);
  }

  TimeSpan ReadOffset() {
    if (Take('Z')) return {};
    const bool west = Take('-');
    if (!west && !Take('+')) return {};
    const int hours = ReadNumber(2, 2);
    Take(':');
    const TimeSpan offset = DateTime(1, 1, 1, hours, ReadNumber(2, 2)).TimeOfDay();
    return west ? -offset : offset;
  }

  int ReadNumber(int fewest_digits, int most_digits) {
    int value = 0;
    int digits = 0;
    for (; digits < most_digits && AtDigit(); ++digits) {
      value = value * 10 + (rest_.front() - '0');
      rest_.remove_prefix(1);
    }
    valid_ = valid_ && digits >= fewest_digits;
    return value;
  }

  bool AtDigit() const { return !rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9'; }

  bool Take(char upper_case) {
    if (rest_.empty() || std::toupper(static_cast<unsigned char>(rest_.front())) != upper_case) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // Take stands first so that the character is consumed even after an earlier mistake.
  void Expect(char upper_case) { valid_ = Take(upper_case) && valid_; }

  bool SkipSpaces() {
    const bool any = Take(' ');
    while (Take(' ')) continue;
    return any;
  }

  std::string_view rest_;
  bool valid_ = true;
};

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  try {
    return DateParser(text).Parse();
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

}  // namespace Pellmar::Engine
