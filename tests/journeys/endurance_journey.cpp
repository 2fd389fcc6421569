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

}  // namespace
}  // namespace Pellmar::Testing
