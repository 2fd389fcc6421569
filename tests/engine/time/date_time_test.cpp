/*
 * Checks calendar arithmetic, parsing, formatting and zone conversion of DateTime. The plain tests
 * need no set-up, while those on InZoneWithSummerTime run in a fixed zone with a clock change, so
 * their results do not depend on the machine. Bad input takes two forms: arithmetic and
 * constructors throw out_of_range, and TryParse returns an empty result.
 */
#include "engine/time/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/time/wall_clock.h"

namespace Pellmar::Engine {
namespace {

/// Puts the device in a zone that is one hour east in winter and two in summer.
class InZoneWithSummerTime : public testing::Test {
 protected:
  void SetUp() override {
    // POSIX counts offsets westward, so -1 is one hour east. Summer time runs from the last Sunday
    // of March at 02:00, the default hour, to the last Sunday of October at 03:00. WallClock is
    // reset after each change of the variable.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    WallClock::Reset();
  }
  void TearDown() override {
    unsetenv("TZ");
    WallClock::Reset();
  }
};

TEST(DateTime, CoversTheYears1To9999AndNoMore) {
  EXPECT_EQ(DateTime(1, 1, 1), DateTime());
  EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
  EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
  EXPECT_THROW(DateTime::MaxValue().AddMonths(1), std::out_of_range);
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  // NaN compares false with both bounds, so a plain range comparison would not catch it.
  EXPECT_THROW(TimeSpan::FromDays(std::nan("")), std::out_of_range);
}

TEST(DateTime, FollowsTheCalendar) {
  EXPECT_EQ(DateTime(2027, 3, 1).DayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  // A day the target month lacks becomes that month's last day: January 31 plus one month is
  // February 29 in a leap year.
  EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(DateTime(2024, 3, 7, 0, 5, 9).ToString("M/d/yyyy h:mm:ss tt"), "3/7/2024 12:05:09 AM");
}

TEST(DateTime, ParsesEveryFormItWrites) {
  const DateTime afternoon(2024, 3, 7, 14, 5, 9);
  // An offset is taken off to reach UTC: 08:35:09.25 at -05:30 is 14:05:09.25.
  const std::pair<const char*, DateTime> cases[] = {
      {"03/07/2024 14:05:09", afternoon},         {" 3/7/2024 2:05:09 PM ", afternoon},
      {"3/7/2024 12:00:00 AM", afternoon.Date()}, {"03/07/2024", afternoon.Date()},
      {"2024-03-07T14:05:09Z", afternoon},        {"2024-03-07T08:35:09.25-05:30", afternoon.AddSeconds(0.25)},
      {"01/01/0001 00:00:00", DateTime()},
  };
  for (const auto& [text, date] : cases) EXPECT_EQ(DateTime::TryParse(text), date) << text;
  // The last text is well formed, but its offset puts it an hour before the first instant of year
  // 1.
  for (const char* text : {"", "soon", "13/01/2024", "02/30/2024", "03/07/24", "03/07/2024 24:00:00",
                           "3/7/2024 14:00 PM", "03/07/2024 14:05:09 x", "0001-01-01T00:00:00+01:00"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
}

TEST_F(InZoneWithSummerTime, ConvertsOnBothSidesOfAClockChange) {
  EXPECT_EQ(DateTime(2027, 3, 28, 0, 30).ToLocalTime(), DateTime(2027, 3, 28, 1, 30));
  // The change falls at 01:00 UTC, when local 02:00 becomes 03:00. So 00:30 UTC reads 01:30, and
  // 01:30 UTC reads 03:30.
  EXPECT_EQ(DateTime(2027, 3, 28, 1, 30).ToLocalTime(), DateTime(2027, 3, 28, 3, 30));
  EXPECT_EQ(DateTime(2027, 3, 28, 1, 30).ToUniversalTime(), DateTime(2027, 3, 28, 0, 30));
  EXPECT_EQ(DateTime(2027, 3, 28, 3, 30).ToUniversalTime(), DateTime(2027, 3, 28, 1, 30));
  // Subtracting the offset would leave the calendar, so the first instant stays as it is.
  EXPECT_EQ(DateTime().ToUniversalTime(), DateTime());
  EXPECT_EQ(DateTime(2027, 7, 1, 10).AddSeconds(0.25).ToLocalIso8601(), "2027-07-01T10:00:00.25+02:00");
  EXPECT_EQ(DateTime(2027, 1, 1, 10).ToLocalIso8601(), "2027-01-01T10:00:00+01:00");
}

}  // namespace
}  // namespace Pellmar::Engine
