/*
 * Checks the time texts, the conversion of dates, and the search for the next daily time or cycle
 * window. The clock and its zone are simulated, so that the expected dates are exact. Cycles are
 * computed from a first date and the current moment, and periods that cannot advance must still
 * give an answer.
 */
#include "core/time/rotune.h"
#include "core/time/time_extensions.h"
#include "localization/tessiv.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

using namespace TimeExtensions;
using RotuneExtentsions::TryGetCycle;
using testing::FieldsAre;
using TimeTest = EngineTest;

TEST_F(TimeTest, CountdownTexts) {
  // The one-unit text changes unit only past a full one: 60 seconds stay "60s" and 3600 stay
  // "60m". The two-unit text changes at the full unit. Negative spans show as seconds in the first
  // and as 0 in the second.
  const std::tuple<double, const char*, const char*> cases[] = {
      {0, "0s", "0s"},        {59.9, "59s", "59s"},     {60, "60s", "1m 0s"},    {3600, "60m", "1h 0m"},
      {5400, "1h", "1h 30m"}, {88'200, "24h", "1d 0h"}, {-7200, "-7200s", "0s"}, {-8, "-8s", "0s"},
  };
  for (const auto& [seconds, one_unit, two_units] : cases) {
    EXPECT_EQ(FromTimeSpanToString(TimeSpan::FromSeconds(seconds)), one_unit);
    EXPECT_EQ(FromTimeSpanToString2Components(TimeSpan::FromSeconds(seconds)), two_units);
  }
  WriteAsset("Localization/en.json",
             R"({"SHORT_DAYS": "_D", "SHORT_HOURS": "_H", "SHORT_MINUTES": "_M", "SHORT_SECONDS": "_S"})");
  Tessiv::Init();
  Initialize();
  // 53 hours are 2 days and 5 hours. Only the two-unit text uses the localized letters; the
  // one-unit text below keeps its own.
  EXPECT_EQ(FromTimeSpanToString2Components(TimeSpan::FromHours(53)), "2_D 5_H");
  EXPECT_EQ(FromTimeSpanToString2Components(TimeSpan::FromSeconds(247)), "4_M 7_S");
  EXPECT_EQ(FromTimeSpanToString(TimeSpan::FromHours(53)), "53h");
}

TEST_F(TimeTest, DatesOfTheDevicesFormatBecomeStoredTexts) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"en_US", "3/7/2024 2:05:09 PM", "03/07/2024 14:05:09"},
      {"en_GB", "3/7/2024 14:05:09", "07/03/2024 14:05:09"},
      {"de_DE", "31.12.2024 23:00:00", "12/31/2024 23:00:00"},
      {"ja_JP", "2024/12/01 08:00:00", "12/01/2024 08:00:00"},
      {"de_DE", "", ""},
  };
  for (const auto& [locale, text, stored] : cases) {
    App::Launch().Locale = locale;
    EXPECT_EQ(ConvertToInvariantDateTime(text), stored);
  }
  EXPECT_THROW(ConvertToInvariantDateTime("yesterday"), std::invalid_argument);
}

TEST_F(TimeTest, TheNextOccurrenceIsTodaysUpToItsVeryTick) {
  WallClock::SimulateZone(TimeSpan::FromHours(2));
  // The clock stands at exactly 10:00 UTC, which still counts as today. Local time is 12:00, so
  // 11:30 is over and tomorrow's is given. A few frames later 10:00 UTC has passed too.
  EXPECT_EQ(GetNextOccurrence(10, 0, true), DateTime(2027, 3, 1, 10));
  EXPECT_EQ(GetNextOccurrence(11, 30, false), DateTime(2027, 3, 2, 11, 30));
  RunFrames();
  EXPECT_EQ(GetNextOccurrence(10, 0, true), DateTime(2027, 3, 2, 10));
}

TEST_F(TimeTest, CycleWindows) {
  const MultiCycle daily_hour{{TimeType::Day, 1}, {TimeType::Hour, 1}};
  const DateTime first(2027, 1, 31);
  const auto window_at = [&](const MultiCycle& cycle, double hours) {
    WallClock::Simulate(first.AddHours(hours));
    return TryGetCycle(cycle, first);
  };
  EXPECT_THAT(window_at(daily_hour, -1), FieldsAre(first, first.AddHours(1), 1, false));
  EXPECT_THAT(window_at(daily_hour, 49), FieldsAre(first.AddHours(48), first.AddHours(49), 3, true));
  // At hour 30 the second window, 24 to 25, is over, so the third is given as not yet active.
  EXPECT_THAT(window_at(daily_hour, 30), FieldsAre(first.AddHours(48), first.AddHours(49), 3, false));
  // The day that February clamped stays clamped.
  EXPECT_EQ(window_at({{TimeType::Month, 1.9F}, {TimeType::Hour, 1}}, 24 * 40).Start, DateTime(2027, 3, 28));
  EXPECT_EQ(TryGetCycle(SimpleCycle{{TimeType::Day, 7}}, first), first.AddDays(42));
}

TEST_F(TimeTest, ACycleThatDoesNotAdvanceStopsAtOnce) {
  const DateTime first(2020, 1, 1);
  // An empty period, a negative one, one that truncates to 0, one that overflows and an unknown
  // type. Each must end with the first date.
  const CycleValue periods[] = {
      {}, {TimeType::Day, -1}, {TimeType::Month, 0.5F}, {TimeType::Year, 1e30F}, {static_cast<TimeType>(9), 1}};
  for (const CycleValue& period : periods) {
    EXPECT_THAT(TryGetCycle(MultiCycle{period, {TimeType::Day, 1}}, first),
                FieldsAre(first, first.AddDays(1), 1, false));
    EXPECT_EQ(TryGetCycle(SimpleCycle{period}, first), first);
  }
  // This period is 3.6 microseconds, far too many since 2020 to step through one by one.
  EXPECT_GE(TryGetCycle(SimpleCycle{{TimeType::Hour, 1e-9F}}, first), WallClock::UtcNow());
}

}  // namespace
}  // namespace Pellmar::Testing
