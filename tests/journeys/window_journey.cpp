// The real program: in a window, with a mouse, and when it cannot start.
#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::SizeIs;

// Returns only when the output has ended, so it blocks for as long as the game, or another process
// holding that output, is running.
std::vector<std::string> LinesOf(Process& process) {
  std::vector<std::string> lines;
  while (const auto line = process.ReadLine()) lines.push_back(*line);
  return lines;
}

// Runs the game on a virtual X server of its own, beside the driver of the base class. The driver
// finds out positions and reads the save, while the windowed game gets its input from xdotool.
class WindowJourney : public Journey {
 protected:
  // The server picks a free display and writes its number as its first line, so 99 becomes
  // DISPLAY=:99. If it ends without a line, value() throws and the test fails here.
  WindowJourney() : display_("DISPLAY=:" + server_.ReadLine().value()) {}
  ~WindowJourney() override {
    // The server is stopped before the members go, as it still writes its screen into the folder.
    server_.Signal(SIGTERM);
    server_.Wait();
  }

  // The empty Wayland display keeps the window off the desktop the tests are run from. The
  // caller's own variables and arguments follow the defaults.
  Process Play(const std::string& data_folder, const std::vector<std::string>& more_environment = {},
               const std::vector<std::string>& more_arguments = {}) const {
    // Without a sound device, which the game must do without.
    std::vector<std::string> environment{display_, "WAYLAND_DISPLAY=", "ALSOFT_DRIVERS=none", "ALSOFT_LOGLEVEL=0"};
    environment.insert(environment.end(), more_environment.begin(), more_environment.end());
    std::vector<std::string> command{ProgramPath("pellmar"), "--data-dir", data_folder, "--size", "540x960"};
    command.insert(command.end(), more_arguments.begin(), more_arguments.end());
    return {command, environment, true};
  }

  /// The game's message boxes, or with a key a command for them all. A box has no class of its own, unlike the game's
  /// window.
  static std::vector<std::string> MessageBoxSearch(const std::vector<std::string>& then = {}) {
    // The depth of 1 keeps the search to the root and the windows right below it, and the pattern
    // matches an empty class name.
    std::vector<std::string> search{"xdotool", "search", "--maxdepth", "1", "--classname", "^$"};
    search.insert(search.end(), then.begin(), then.end());
    return search;
  }

  // The maximum keeps the unsigned count from wrapping: no line and one line both give 0, and two
  // lines give 1.
  std::size_t MessageBoxes() const {
    Process boxes(MessageBoxSearch(), {display_});
    // The root window always answers; nothing at all comes when xdotool could not reach the server.
    return std::max<std::size_t>(LinesOf(boxes).size(), 1) - 1;
  }

  /// The game's own and its boxes.
  std::size_t Windows() const {
    // Callers only ask whether this is zero, so that neither the game nor a box is left on the
    // screen.
    Process games({"xdotool", "search", "--maxdepth", "1", "--name", "Pellmar"}, {display_});
    return MessageBoxes() + LinesOf(games).size();
  }

  /// Confirms the game's message boxes with the Return key, as a player would, until the game has ended; whether one
  /// came.
  std::future<bool> ConfirmMessageBoxes(const std::atomic<bool>& ended) const {
    // The flag is held by reference, so it must outlive the future. The caller sets it once the
    // game is gone, which ends the loop early.
    return std::async(std::launch::async, [this, &ended] {
      bool seen = false;
      // With a pause of 100 ms each, a hundred tries last at least ten seconds.
      for (int tries = 0; tries < 100 && !ended; ++tries) {
        if (MessageBoxes() > 0) {
          seen = true;
          // The window %@ stands for all those found, so one command confirms every open box.
          Process(MessageBoxSearch({"key", "--window", "%@", "Return"}), {display_}).Wait();
        }
        std::this_thread::sleep_for(100ms);
      }
      return seen;
    });
  }

  /// Whether the condition held within the time.
  static bool Within(std::chrono::seconds limit, const std::function<bool()>& condition) {
    // The condition is asked before the clock, so it is tried at least once and again after the
    // last pause.
    for (const auto deadline = std::chrono::steady_clock::now() + limit; !condition();) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(100ms);
    }
    return true;
  }

  /// At logical pixels from the top left.
  void Click(int x, int y) const {
    // The window is half the logical size each way, so logical 540, 960 becomes 270, 480. With
    // --sync the search waits until the window exists, which lets a click be sent right after the
    // start.
    Process mouse({"xdotool", "search", "--sync", "--name", "Pellmar", "mousemove", "--window", "%1",
                   std::to_string(x / 2), std::to_string(y / 2), "click", "1"},
                  {display_});
    ASSERT_EQ(mouse.Wait(), 0);
  }

  /// How much of the screen has the panels' cream, read from the server's own copy of it.
  int CreamPixels() const {
    // This is the colour in the order red, green, blue. A channel may differ by up to 9, so red
    // passes from 246 to 255.
    constexpr std::array<int, 3> Cream{0xFF, 0xF4, 0xDE};
    constexpr int Tolerance = 10;
    const std::string dump = screen_.Read("Xvfb_screen0");
    // The cast to an unsigned byte matters, because a plain char may be signed and 0xFF would then
    // read as -1.
    const auto byte = [&](std::size_t at) { return static_cast<int>(static_cast<std::uint8_t>(dump.at(at))); };
    const auto word = [&](std::size_t at) {
      std::size_t value = 0;
      // The first byte is the highest: 00 00 03 20 gives 0x320, which is 800.
      for (std::size_t i = 0; i < 4; ++i) value = value << 8U | static_cast<std::size_t>(byte(at + i));
      return value;
    };
    // The dump's header is big-endian words; a 24-bit pixel takes four bytes, blue first.
    const std::size_t width = word(16);
    const std::size_t height = word(20);
    // Rows are stepped by their length in bytes from the header and not by the width, as a row may
    // be padded.
    const std::size_t row_bytes = word(48);
    // The first word is the size of the header itself. After the header comes a colour map, whose
    // entries take 12 bytes each and are counted at 76, and then the pixels.
    const std::size_t pixels = word(0) + word(76) * 12;
    int cream = 0;
    for (std::size_t y = 0; y < height; ++y) {
      for (std::size_t x = 0; x < width; ++x) {
        const std::size_t at = pixels + y * row_bytes + x * 4;
        // Blue comes first in memory, so red is read at offset 2 and blue at offset 0.
        const bool near = std::abs(byte(at + 2) - Cream[0]) < Tolerance &&
                          std::abs(byte(at + 1) - Cream[1]) < Tolerance && std::abs(byte(at) - Cream[2]) < Tolerance;
        cream += near ? 1 : 0;
      }
    }
    return cream;
  }

 private:
  // The order of these three matters: the folder must exist before the server is given its path,
  // and the server must run before the constructor reads the display from it.
  TemporaryFolder screen_;
  // Without -noreset the server would reset itself when its last client leaves, which happens
  // between two games. The screen is large enough for the window of 540x960.
  Process server_{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "800x1100x24", "-nolisten", "tcp", "-fbdir",
                   screen_.Path()},
                  {}};
  std::string display_;
};

TEST_F(WindowJourney, LevelOneIsWonWithTheMouse) {
  // The first level stands still, so the driver can tell where the mouse has to go.
  Launch();
  Send("reach board");
  std::vector<std::pair<int, int>> taps;
  // The condition has an effect of its own: each call taps the first item that has a position and
  // notes where it was, until nine taps are known.
  WaitUntil("nine taps", [&] {
    const Data board = Send("board");
    const auto& items = board["items"].Items();
    const auto free = std::ranges::find_if(items, [](const Data& item) { return !item["x"].IsNull(); });
    if (free == items.end()) return false;
    taps.emplace_back((*free)["x"].AsInt(), (*free)["y"].AsInt());
    Send(fmt::format("tap {} {}", taps.back().first, taps.back().second));
    // The board has to settle before it is read again, or the same item could be found twice.
    Wait(0.5);
    return taps.size() == 9;
  });

  // Each signal that asks a program to end quits as the window's close button does, with the win saved.
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    // Each signal gets a new game, so a win saved by the round before cannot pass for this one's.
    StartOver();
    Process game = Play(DataFolder().Path());
    // Read on another thread while the mouse is busy, so the game cannot get stuck on output
    // nobody takes.
    auto output = std::async(std::launch::async, [&] { return LinesOf(game); });
    const auto is_won = [&] {
      // The windowed game has no driver to ask, so the win is read from the analytics it writes.
      return DataFolder().Read("analytics/app.jsonl").find("level_complete") != std::string::npos;
    };
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    // The same clicks get through the story, and until the tutorial's first item is hit they take nothing.
    for (std::size_t next = 0; !is_won() && std::chrono::steady_clock::now() < deadline; ++next) {
      // The nine positions are repeated in turn, so clicks lost to the story are made up in a
      // later round.
      std::apply([this](int x, int y) { Click(x, y); }, taps[next % taps.size()]);
      std::this_thread::sleep_for(200ms);
    }
    EXPECT_TRUE(is_won());

    game.Signal(signal);
    // This waits for the output to end, and so for the game to quit.
    EXPECT_THAT(output.get(), testing::Not(testing::Contains(HasSubstr("fault: "))));
    EXPECT_EQ(game.Wait(), 0);
    // The driver starts on the same data folder, and level 2 shows that the quit kept the win.
    Launch();
    WaitFor("scene", "Main");
    EXPECT_EQ(State()["level"].AsInt(), 2) << "the win was saved";
  }
}

TEST_F(WindowJourney, TheSampleSceneAnswersTheDriverAndTheMouse) {
  Launch({.Arguments = {"--scene", "Sample"}});
  // Positions are looked up with the driver, for the mouse to use in the window later. The close
  // button is found only after the gift has been tapped.
  const Data gift = Send("find Gift");
  for (const char* control : {"Stir", "Gift", "Claim"}) Tap(control);
  WaitUntil("the coins at their counter", [&] { return Shows("12"); });
  const Data close = Send("find Close");
  Send(fmt::format("shot {}/sample.png", DataFolder().Path()));
  // A picture of this size in bytes cannot be an empty frame of one colour.
  EXPECT_GT(DataFolder().Read("sample.png").size(), 100'000U);

  // The popup covers a tenth of the server's screen in cream.
  constexpr int PopUpCream = 50'000;
  const TemporaryFolder folder;
  Process game = Play(folder.Path(), {"PELLMAR_EXTRA_ASSETS=" + FixturePath("assets")}, {"--scene", "Sample"});
  auto output = std::async(std::launch::async, [&] { return LinesOf(game); });
  // Clicks until the popup is in the wanted state, as the first clicks may come before the scene
  // is up. The second between them gives the popup time to open or close, so that the next click
  // does not come too soon.
  const auto click_until = [&](const Data& control, bool popup_open) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while ((CreamPixels() > PopUpCream) != popup_open && std::chrono::steady_clock::now() < deadline) {
      Click(control["x"].AsInt(), control["y"].AsInt());
      std::this_thread::sleep_for(1s);
    }
    return (CreamPixels() > PopUpCream) == popup_open;
  };
  // The screen must start below the limit, or the next check would pass without a click.
  EXPECT_FALSE(CreamPixels() > PopUpCream);
  EXPECT_TRUE(click_until(gift, true));
  EXPECT_TRUE(click_until(close, false));

  game.Signal(SIGTERM);
  EXPECT_THAT(output.get(), testing::Not(testing::Contains(HasSubstr("fault: "))));
  EXPECT_EQ(game.Wait(), 0);
}

TEST_F(WindowJourney, AClosedTerminalQuitsAsTheCloseButtonDoes) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    const TemporaryFolder folder;
    Process game = Play(folder.Path());
    auto output = std::async(std::launch::async, [&] { return LinesOf(game); });
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // The first analytics line shows that the game is running. A signal sent before that might
    // find no handler in place.
    while (folder.Read("analytics/app.jsonl").empty() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(100ms);
    game.Signal(signal);
    EXPECT_EQ(game.Wait(), 0) << "the quit that flushes the save ends with 0";
    EXPECT_THAT(output.get(), testing::Not(testing::Contains(HasSubstr("fault: "))));
  }
}

/// A copy of the game's files in which one is changed.
std::string DamagedGameFiles(const TemporaryFolder& into, const std::string& file,
                             const std::function<void(const std::string&)>& damage) {
  // The whole folder is copied so that the damage never touches the files the other tests use.
  const std::string copy = into.Path() + "/assets";
  std::filesystem::copy(Assets::DefaultRoot(), copy, std::filesystem::copy_options::recursive);
  damage(copy + "/" + file);
  return copy;
}

TEST_F(WindowJourney, AGameThatCannotStartSaysWhyInOneLine) {
  // A plain file in the place of a folder: nothing can be created at file/below, whatever the
  // user's rights are.
  DataFolder().Write("file", "");
  // A folder takes the name that the store's lock file needs.
  std::filesystem::create_directories(DataFolder().Path() + "/locked/store.lock");
  const std::string folder = DataFolder().Path();
  // One copy for each kind of damage, so that each game meets a single fault.
  const TemporaryFolder copies[5];
  const std::string damaged_config =
      DamagedGameFiles(copies[0], "Configs/Economy/LivesSystemConfigs.config.yaml",
                       [](const std::string& path) { std::ofstream(path, std::ios::app) << "\n  : [unclosed"; });
  const std::string no_table = DamagedGameFiles(copies[1], "Localization/en.json",
                                                [](const std::string& path) { std::filesystem::remove(path); });
  const std::string piped_table = DamagedGameFiles(copies[2], "Localization/en.json", [](const std::string& path) {
    std::filesystem::remove(path);
    // A pipe without a writer would block a plain read for good, so the game has to treat it as
    // missing instead of waiting on it.
    mkfifo(path.c_str(), S_IRUSR | S_IWUSR);
  });
  // A hundred bytes leave the start of the file in place, so it is found but cannot be read as a
  // whole.
  const auto cut_short = [](const std::string& path) { std::filesystem::resize_file(path, 100); };
  const std::string damaged_languages =
      DamagedGameFiles(copies[3], "Localization/TessivSettings.languages.yaml", cut_short);
  const std::string damaged_scene = DamagedGameFiles(copies[4], "Scenes/Main.yaml", cut_short);
  // A later game's store, which numbers its layout.
  DataFolder().Write("later/store.db", "");
  sqlite3* later = nullptr;
  sqlite3_open((folder + "/later/store.db").c_str(), &later);
  // The layout number is what marks this store as foreign; the table alone would not.
  sqlite3_exec(later, "CREATE TABLE entries (key, value); PRAGMA user_version = 3", nullptr, nullptr, nullptr);
  sqlite3_close(later);
  const struct {
    std::string Folder;
    std::vector<std::string> Environment;
    std::vector<std::string> Arguments;
    std::string Reason;
    // A row that names neither stands for a failed start without a message box.
    int ExitCode = 1;
    bool MessageBox = false;
  } cases[] = {
      {folder, {"DISPLAY="}, {}, "display"},
      {folder + "/file/below", {}, {}, "file/below", 1, true},
      {folder + "/later", {}, {}, "written by another version of the game", 1, true},
      {folder + "/locked", {}, {}, "holds a folder named store.lock", 1, true},
      {folder + "/1", {"PELLMAR_ASSETS=" + damaged_config}, {}, "LivesSystemConfigs.config.yaml is damaged", 1, true},
      {folder + "/2", {"PELLMAR_ASSETS=" + no_table, "LANG=en_US.UTF-8"}, {}, "en.json is missing", 1, true},
      {folder + "/3", {"PELLMAR_ASSETS=" + piped_table, "LANG=en_US.UTF-8"}, {}, "en.json is missing", 1, true},
      {folder + "/4", {"PELLMAR_ASSETS=" + damaged_languages}, {}, "TessivSettings.languages.yaml is damaged", 1, true},
      {folder + "/5", {"PELLMAR_ASSETS=" + damaged_scene}, {}, "Main.yaml is damaged", 1, true},
      {folder, {}, {"--scene", "Foo"}, "The game has no scene Foo; --scene takes one of LoadingScene, Main", 1},
      {folder, {"PELLMAR_ASSETS=/nowhere"}, {}, "/nowhere"},
      {folder, {"SDL_VIDEO_EGL_DRIVER=/nowhere/libEGL.so"}, {}, "OpenGL ES 3"},
      {folder, {}, {"--size", "12x"}, "--size takes a size such as 540x960"},
      {folder, {}, {"--sizes"}, "There is no option --sizes"},
      {folder, {}, {"--version"}, "Pellmar ", 0},
  };
  for (const auto& [data_folder, environment, arguments, reason, exit_code, message_box] : cases) {
    Process game = Play(data_folder, environment, arguments);
    std::atomic<bool> ended = false;
    // The box keeps the game from ending, so somebody has to confirm it while this thread reads
    // the output. Rows without a box get an empty future, which must not be asked for a result.
    std::future<bool> player = message_box ? ConfirmMessageBoxes(ended) : std::future<bool>();
    const std::vector<std::string> lines = LinesOf(game);
    // Lets the confirming thread stop at once when no box ever came.
    ended = true;
    if (message_box) EXPECT_TRUE(player.get()) << reason << ": no message box came";
    EXPECT_EQ(game.Wait(), exit_code) << reason;
    // An assertion and not an expectation, because front() below needs a line to be there.
    ASSERT_THAT(lines, SizeIs(1)) << reason;
    EXPECT_THAT(lines.front(), HasSubstr(reason));
  }
}

TEST_F(WindowJourney, AMessageBoxEndsWithTheGameWhateverEndsIt) {
  DataFolder().Write("file", "");
  for (const int signal : {SIGTERM, SIGINT, SIGKILL}) {
    SCOPED_TRACE(signal);
    // The path below a plain file is the quickest way to a message box, as in the test above.
    Process game = Play(DataFolder().Path() + "/file/below");
    auto output = std::async(std::launch::async, [&] { return LinesOf(game); });
    ASSERT_TRUE(Within(30s, [&] { return MessageBoxes() > 0; })) << "no message box came";
    // The box is left unconfirmed, so only the signal can end the game.
    game.Signal(signal);
    // The box's own process holds the game's output too, until it has ended.
    ASSERT_EQ(output.wait_for(10s), std::future_status::ready) << "the box outlived the game";
    const std::vector<std::string> lines = output.get();
    // A killed game has no chance to finish its output, so its lines are checked only for the
    // other signals.
    if (signal != SIGKILL) EXPECT_THAT(lines, testing::ElementsAre(HasSubstr("file/below")));
    // SIGKILL is 9 and is reported as 137. The other two end with 1, the code of a start that
    // failed.
    EXPECT_EQ(game.Wait(), signal == SIGKILL ? 128 + SIGKILL : 1);
    // The server may need a moment to drop the windows of a process that has ended.
    EXPECT_TRUE(Within(5s, [&] { return Windows() == 0; })) << "a window stayed";
  }
}

}  // namespace
}  // namespace Pellmar::Testing
