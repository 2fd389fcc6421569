/*
 * Checks that the debug tools stay hidden and the log silent by default, and that every tool works
 * once testing is switched on. The panel test gathers the tools from the open panel, then runs
 * each from the menu and looks for faults, so a newly added tool is covered without a change here.
 */
#include <ranges>

#include "config/config_controller.h"
#include "debug/debug_action.h"
#include "debug/debug_controller.h"
#include "events/recurring/pass/season_pass_controller.h"
#include "support/log_capture.h"
#include "support/menu_test.h"

namespace Pellmar::Testing {
namespace {

class DebugPanel : public MenuTest {
 protected:
  // The testing flag is set before the controller is initialized, and the frames afterwards let
  // the panel appear.
  void EnterAsTester(int levels_won) {
    EnterMenu(levels_won);
    Config<DebugConfig>()._IsTesting = true;
    Services::DebugController::Instance()->Initialize();
    RunFrames();
  }
};

TEST_F(DebugPanel, AsShippedThereIsNoPanelAndNoLog) {
  EnterMenu();
  EXPECT_FALSE(CanTap("DebugToggle"));
  EXPECT_FALSE(Log::IsEnabled());
}

using ShippedLaunch = EngineTest;

TEST_F(ShippedLaunch, TheFeaturesLogNothingAsTheyStart) {
  // Captures from the Info level up, so ordinary start messages would be seen as well as errors.
  LogCapture log(Log::Level::Info);
  Scenes::LoadNow("Main");
  RunSeconds(1);
  for (const char* line : {"CanUseTask", "Creating save for", "Initialized - "})
    EXPECT_FALSE(std::ranges::any_of(log.Lines, [line](const std::string& written) {
      return written.find(line) != std::string::npos;
    })) << line;
}

TEST_F(DebugPanel, EveryToolOfTheMenuRunsAndClosesThePanel) {
  EnterAsTester(35);
  EXPECT_TRUE(Log::IsEnabled());
  Log::SetEnabled(false);
  Click("DebugToggle");
  EXPECT_FALSE(CanTap("LevelComplete"));
  std::vector<std::string> tools;
  // The list is taken while the panel is open, and by name, because running a tool may destroy the
  // actions found here.
  for (const Ref<DebugAction>& action : Scenes::FindAll<DebugAction>()) {
    if (action->Enabled()) tools.push_back(action->GetNode().Name());
  }
  Click("DebugToggle");
  RecurringEvents::SeasonPassController& pass = *RecurringEvents::SeasonPassController::Instance();
  const std::string season = pass.LatestEvent();
  ASSERT_FALSE(season.empty());
  const int keys = pass.Keys(season);
  // From the end, so that those which finish the story come last.
  for (const std::string& tool : tools | std::views::reverse) {
    // Every tool closes the panel, so it is opened again for each one.
    Click("DebugToggle", 0.1);
    Click("Actions/" + tool, 1.5);
    EXPECT_FALSE(CanTap("Actions/" + tool)) << tool;
    EXPECT_EQ(TakeFaults(), 0) << tool << ": " << LastFault();
  }
  // A win in between adds its own.
  EXPECT_GE(pass.Keys(season), keys + 20);
  EXPECT_TRUE(Packs().IsCurrentInfinite());
}

}  // namespace
}  // namespace Pellmar::Testing
