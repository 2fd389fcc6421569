#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

using EnduranceJourney = Journey;

TEST_F(EnduranceJourney, ThirtyLevelsByTapsAndThenRandomInputMeetNoFaultAndNoDeadEnd) {
  Launch();
  EXPECT_EQ(Send("autoplay 30")["won"].AsInt(), 30);
  EXPECT_FALSE(Send("monkey 3000").Get("quit", false));
  EXPECT_GE(State()["coins"].AsInt(), 0);
  EXPECT_GE(State()["lives"].AsInt(), 0);
}

// Each screen adds its pictures, at the sizes it draws them, to the atlas, which must be emptied before it outgrows
// the limit.
TEST_F(EnduranceJourney, DrawnLevelsKeepWithinTheMemoryLimit) {
#if defined(__has_feature) && __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizers' own memory would be counted";
#endif
  constexpr int MostMegabytes = 250;
  Launch();
  Send("draw on");
  for (int round = 1; round <= 2; ++round) {
    EXPECT_EQ(Send("advance 5")["won"].AsInt(), 5);
    const Data stats = Send("stats");
    EXPECT_LE(stats["rss_mb"].AsInt(), MostMegabytes) << "after " << 5 * round << " levels";
    EXPECT_LE(stats["rss_peak_mb"].AsInt(), MostMegabytes) << "at most, in " << 5 * round << " levels";
  }
}

}  // namespace
}  // namespace Pellmar::Testing
