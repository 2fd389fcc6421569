#pragma once

#include "core/namespaces.h"
#include "engine/time/wall_clock.h"

namespace CorvaneGames::Utils {

PELLMAR_ENUM(TimeUnit, Millisecond, Second, Minute, Hour, Day, Week)

/// Stored date texts, spans from plain values, and the texts of countdowns.
namespace TimeExtensions {

/// Looks up the unit suffixes of the two-unit text, which are "d", "h", "m" and "s" until then.
void Initialize();

/// "MM/dd/yyyy HH:mm:ss", the form of every date in saves and configs.
std::string ToStringInvariant(DateTime date);
std::optional<DateTime> TryParseDateTime(std::string_view text);
/// Throws std::invalid_argument when the text is no date.
DateTime ParseDateTime(std::string_view text);
/// Rewrites a date of the device's own format in the stored form. Empty stays empty; no date throws as above.
std::string ConvertToInvariantDateTime(std::string_view text);

/// Both ends included.
inline bool Within(DateTime date, DateTime start, DateTime end) {
  return start <= date && date <= end;
}
/// Today's, unless that is past; on the UTC or the local clock.
DateTime GetNextOccurrence(int hour_of_day, int minute_of_hour, bool utc);

TimeSpan ToTimeSpan(TimeUnit unit, float value);
inline TimeSpan FromTicksToTimeSpan(int ticks) {
  return TimeSpan::FromTicks(ticks);
}
inline TimeSpan FromMillisecondsToTimeSpan(float milliseconds) {
  return TimeSpan::FromMilliseconds(milliseconds);
}
inline TimeSpan FromSecondsToTimeSpan(float seconds) {
  return TimeSpan::FromSeconds(seconds);
}
inline TimeSpan FromMinutesToTimeSpan(double minutes) {
  return TimeSpan::FromMinutes(minutes);
}
inline TimeSpan FromHoursToTimeSpan(float hours) {
  return TimeSpan::FromHours(hours);
}
inline TimeSpan FromDaysToTimeSpan(float days) {
  return TimeSpan::FromDays(days);
}
inline TimeSpan FromWeeksToTimeSpan(float weeks) {
  return TimeSpan::FromDays(weeks * 7);
}
/// At the pace of the last frame, on the unscaled clock.
inline float FramesToSeconds(int frames) {
  return static_cast<float>(frames) * Clock::UnscaledDelta();
}

/// One unit, never translated: "2h", "60m", "42s".
std::string FromTimeSpanToString(TimeSpan span);
/// The two largest units: "2d 5h", "5h 30m", "4m 7s", "42s"; "0s" once it has passed.
std::string FromTimeSpanToString2Components(TimeSpan span);

}  // namespace TimeExtensions

namespace DateTimeUtil {

/// Monday to Saturday are 1 to 6; anything else is 0.
int GetDayIndexFromDayOfWeek(DayOfWeek day);

}  // namespace DateTimeUtil
}  // namespace CorvaneGames::Utils
