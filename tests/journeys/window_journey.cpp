// The real program: in a window, with a mouse, and when it cannot start.
#include <chrono>
#include <csignal>
#include <future>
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

TEST_F(WindowJourney, LevelOneIsWonWithTheMouse) {
  // The first level stands still, so the driver can tell where the mouse has to go.
  Launch();
  Send("reach board");
  std::vector<std::pair<int, int>> taps;
  WaitUntil("nine taps", [&] {
    const Data board = Send("board");
    const auto& items = board["items"].Items();
    const auto free = std::ranges::find_if(items, [](const Data& item) { return !item["x"].IsNull(); });
    if (free == items.end()) return false;
    taps.emplace_back((*free)["x"].AsInt(), (*free)["y"].AsInt());
    Send(fmt::format("tap {} {}", taps.back().first, taps.back().second));
    Wait(0.5);
    return taps.size() == 9;
  });

  const TemporaryFolder folder;
  Process game = Play(folder.Path());
  auto output = std::async(std::launch::async, [&] { return LinesOf(game); });
  const auto is_won = [&] { return folder.Read("analytics/app.jsonl").find("level_complete") != std::string::npos; };
  const auto deadline = std::chrono::steady_clock::now() + 90s;
  // The same clicks get through the story, and until the tutorial's first item is hit they take nothing.
  for (std::size_t next = 0; !is_won() && std::chrono::steady_clock::now() < deadline; ++next) {
    std::apply([this](int x, int y) { Click(x, y); }, taps[next % taps.size()]);
    std::this_thread::sleep_for(200ms);
  }
  EXPECT_TRUE(is_won());

  // The window system turns this signal into the same event as the window's close button.
  game.Signal(SIGTERM);
  EXPECT_THAT(output.get(), testing::Not(testing::Contains(HasSubstr("fault: "))));
  EXPECT_EQ(game.Wait(), 0);
}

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
