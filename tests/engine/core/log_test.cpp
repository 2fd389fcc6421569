/*
 * Checks what becomes of lines logged after Log::Hold: SetEnabled(true) writes them in order ahead
 * of later ones, SetEnabled(false) drops them, and a Fault waits for neither.
 */
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

using ::testing::ElementsAre;

TEST(LogHold, TheStartsLinesWaitForTheSwitchWhileFaultsGoOutAtOnce) {
  for (const bool wanted : {true, false}) {
    SCOPED_TRACE(wanted);
    std::vector<std::string> lines;
    Log::SetSink([&](Log::Level /*level*/, std::string_view line) { lines.emplace_back(line); });
    Log::Hold();
    Log::Info("early {}", 1);
    Log::Warning("the store was damaged");
    Fault("a broken template");
    EXPECT_THAT(lines, ElementsAre("a broken template"));

    Log::SetEnabled(wanted);
    Log::Info("late");
    if (wanted) {
      EXPECT_THAT(lines, ElementsAre("a broken template", "early 1", "the store was damaged", "late"));
    } else {
      EXPECT_THAT(lines, ElementsAre("a broken template"));
    }
    Log::SetEnabled(true);
    EXPECT_EQ(lines.size(), wanted ? 4U : 1U) << "what was held is written once, or never";
  }
  // The last sink refers to a vector that ended with its loop pass, so it is replaced before
  // anything can log again.
  Log::SetSink({});
  Log::SetEnabled(true);
  Faults::Clear();
}

}  // namespace
}  // namespace Pellmar::Testing
