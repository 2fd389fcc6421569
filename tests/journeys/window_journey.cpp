// The real program: in a window, with a mouse, and when it cannot start.
#include <chrono>
#include <csignal>
#include <thread>

#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::SizeIs;

std::vector<std::string> LinesOf(Process& process) {
  std::vector<std::string> lines;
  while (const auto line = process.ReadLine()) lines.push_back(*line);
  return lines;
}

class WindowJourney : public Journey {
 protected:
  WindowJourney() : display_("DISPLAY=:" + server_.ReadLine().value()) {}
  ~WindowJourney() override {
    server_.Signal(SIGTERM);
    server_.Wait();
  }

  Process Play(const std::string& data_folder, const std::vector<std::string>& more_environment = {}) const {
    // Without a sound device, which the game must do without.
    std::vector<std::string> environment{display_, "WAYLAND_DISPLAY=", "ALSOFT_DRIVERS=none", "ALSOFT_LOGLEVEL=0"};
    environment.insert(environment.end(), more_environment.begin(), more_environment.end());
    return {{ProgramPath("pellmar"), "--data-dir", data_folder, "--size", "540x960"}, environment, true};
  }

  /// At logical pixels from the top left.
  void Click(int x, int y) const {
    Process mouse({"xdotool", "search", "--sync", "--name", "Pellmar", "mousemove", "--window", "%1",
                   std::to_string(x / 2), std::to_string(y / 2), "click", "1"},
                  {display_});
    ASSERT_EQ(mouse.Wait(), 0);
  }

 private:
  Process server_{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x1100x24", "-nolisten", "tcp"}, {}};
  std::string display_;
};

TEST_F(WindowJourney, AGameThatCannotStartSaysWhyInOneLine) {
  DataFolder().Write("file", "");
  const std::tuple<std::string, std::vector<std::string>, std::string> cases[] = {
      {DataFolder().Path(), {"DISPLAY="}, "display"},
      {DataFolder().Path() + "/file/below", {}, "file/below"},
      {DataFolder().Path(), {"PELLMAR_ASSETS=/nowhere"}, "/nowhere"},
  };
  for (const auto& [folder, environment, reason] : cases) {
    Process game = Play(folder, environment);
    const std::vector<std::string> lines = LinesOf(game);
    EXPECT_EQ(game.Wait(), 1);
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_THAT(lines.front(), HasSubstr(reason));
  }
}

}  // namespace
}  // namespace Pellmar::Testing
