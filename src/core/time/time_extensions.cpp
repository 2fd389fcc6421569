/*
 * Reads dates from text, writes them in one fixed format, and turns time spans into short labels.
 * Parsing goes through a small cache per thread, and ConvertToInvariantDateTime first puts
 * day-first dates into month-first order. The two-part labels use shared suffixes, which start as
 * English letters, are replaced by Initialize and are looked up again when the selected language
 * changes.
 */
#include "core/time/time_extensions.h"

#include <array>
#include <stdexcept>

#include "core/extensions/float_extension.h"
#include "localization/tessiv.h"
#include "localization/tessiv_keys.h"

namespace CorvaneGames::Utils {
namespace {

struct UnitSuffixes {
  std::string Days = "d";
  std::string Hours = "h";
  std::string Minutes = "m";
  std::string Seconds = "s";
  /// The language they were looked up in; none before `Initialize`.
  std::string Language;
};

UnitSuffixes suffixes;
const FrameHook ForgetSuffixes(Phase::Reset, [] { suffixes = {}; });

std::string TwoUnits(int larger, const std::string& larger_suffix, int smaller, const std::string& smaller_suffix) {
  return fmt::format("{}{} {}{}", larger, larger_suffix, smaller, smaller_suffix);
}

bool DeviceWritesMonthFirst() {
  const std::string& locale = App::Launch().Locale;
  return locale.ends_with("_US") || locale.ends_with("_PH");
}

/// Turns "31.12.2024 ..." or "31/12/2024 ..." into "12/31/2024 ...". A date that starts with its year keeps its order.
std::string InInvariantOrder(std::string_view text) {
  std::string date(text.substr(0, text.find_first_of(" T")));
  const std::string_view time = text.substr(date.size());
  std::ranges::replace_if(date, [](char c) { return c == '.' || c == '-'; }, '/');
  const std::size_t first = date.find('/');
  const std::size_t second = date.rfind('/');
  // A year in front puts the first slash at position 4, and a text without slashes finds none, so
  // both fail this test and stay as they are. So does a date with one slash, where first and
  // second coincide.
  if (first <= 2 && first != second && !DeviceWritesMonthFirst()) {
    // For "31/12/2024" the slashes are at 2 and 5, which gives "12/", then "31", then "/2024".
    date = date.substr(first + 1, second - first) + date.substr(0, first) + date.substr(second);
  }
  return date.append(time);
}

}  // namespace

void TimeExtensions::Initialize() {
  // The values follow the member order of UnitSuffixes; the language comes last and records which
  // one the letters belong to.
  suffixes = {Tessiv::GetLocal(TessivKeys::SHORT_DAYS), Tessiv::GetLocal(TessivKeys::SHORT_HOURS),
              Tessiv::GetLocal(TessivKeys::SHORT_MINUTES), Tessiv::GetLocal(TessivKeys::SHORT_SECONDS),
              Tessiv::GetSelectedUserLanguage()};
}

std::string TimeExtensions::ToStringInvariant(DateTime date) {
  return date.ToString("MM/dd/yyyy HH:mm:ss");
}

std::optional<DateTime> TimeExtensions::TryParseDateTime(std::string_view text) {
  // The events and contests read the same few dates of their records on every frame: the last ones read are kept.
  struct Read {
    std::string Text;
    std::optional<DateTime> Date;
  };
  constexpr std::size_t Kept = 16;
  thread_local std::array<std::optional<Read>, Kept> kept;
  thread_local std::size_t next = 0;
  for (const std::optional<Read>& read : kept) {
    // A text that failed to parse is kept too, so it returns an empty date here without a second
    // attempt.
    if (read && read->Text == text) return read->Date;
  }
  std::optional<DateTime> date = DateTime::TryParse(text);
  kept[next] = Read{std::string(text), date};
  // The index wraps from 15 to 0, so a new text overwrites the oldest of the sixteen.
  next = (next + 1) % Kept;
  return date;
}

DateTime TimeExtensions::ParseDateTime(std::string_view text) {
  if (const std::optional<DateTime> date = TryParseDateTime(text)) return *date;
  throw std::invalid_argument(fmt::format("\"{}\" is not a date.", text));
}

std::string TimeExtensions::ConvertToInvariantDateTime(std::string_view text) {
  // Empty text passes through as empty, while other text that cannot be read makes ParseDateTime
  // throw.
  return text.empty() ? "" : ToStringInvariant(ParseDateTime(InInvariantOrder(text)));
}

DateTime TimeExtensions::GetNextOccurrence(int hour_of_day, int minute_of_hour, bool utc) {
  const DateTime now = utc ? WallClock::UtcNow() : WallClock::LocalNow();
  const DateTime today = now.Date().AddHours(hour_of_day).AddMinutes(minute_of_hour);
  // At 10:00 a request for 9:30 gives tomorrow, at 9:00 it gives today; a moment equal to now
  // counts as today's.
  return today < now ? today.AddDays(1) : today;
}

TimeSpan TimeExtensions::ToTimeSpan(TimeUnit unit, float value) {
  switch (unit) {
    case TimeUnit::Millisecond:
      return FromMillisecondsToTimeSpan(value);
    case TimeUnit::Second:
      return FromSecondsToTimeSpan(value);
    case TimeUnit::Minute:
      return FromMinutesToTimeSpan(value);
    case TimeUnit::Hour:
      return FromHoursToTimeSpan(value);
    case TimeUnit::Day:
      return FromDaysToTimeSpan(value);
    case TimeUnit::Week:
      return FromWeeksToTimeSpan(value);
  }
  // Reached only by a value that matches no case above.
  throw std::logic_error(fmt::format("There is no time unit {}.", unit));
}

std::string TimeExtensions::FromTimeSpanToString(TimeSpan span) {
  using FloatExtension::FloorToInt;
  // The bounds are strict: 90 minutes read "1h", but exactly one hour falls through to "60m".
  if (span.TotalHours() > 1) return fmt::format("{}h", FloorToInt(span.TotalHours()));
  if (span.TotalMinutes() > 1) return fmt::format("{}m", FloorToInt(span.TotalMinutes()));
  return fmt::format("{}s", FloorToInt(span.TotalSeconds()));
}

std::string TimeExtensions::FromTimeSpanToString2Components(TimeSpan span) {
  // A countdown whose moment has passed, by however little, reads nothing left.
  span = std::max(span, TimeSpan::Zero());
  // A player who picks another language sees its letters from the countdown's next second.
  if (!suffixes.Language.empty() && suffixes.Language != Tessiv::GetSelectedUserLanguage()) Initialize();
  // Here one full unit is enough: with the default letters, 26 hours read "1d 2h" and exactly one
  // hour reads "1h 0m".
  if (span.TotalDays() >= 1) return TwoUnits(span.Days(), suffixes.Days, span.Hours(), suffixes.Hours);
  if (span.TotalHours() >= 1) return TwoUnits(span.Hours(), suffixes.Hours, span.Minutes(), suffixes.Minutes);
  if (span.TotalMinutes() >= 1) return TwoUnits(span.Minutes(), suffixes.Minutes, span.Seconds(), suffixes.Seconds);
  return fmt::format("{}{}", span.Seconds(), suffixes.Seconds);
}

int DateTimeUtil::GetDayIndexFromDayOfWeek(DayOfWeek day) {
  // Sunday and values outside the enumeration give 0.
  return day >= DayOfWeek::Monday && day <= DayOfWeek::Saturday ? static_cast<int>(day) : 0;
}

}  // namespace CorvaneGames::Utils
