/*
 * Drives a game process over a line protocol: a command goes out as one line, and TrySend parses
 * the line of JSON that comes back. Send turns a refusal into an exception, and the waits, taps
 * and text lookups build on these two. A null game_ means that no game runs, so Launch comes
 * before commands. The data folder outlives the process, which is how progress carries from one
 * launch to the next.
 */
#include "support/journey.h"

#include <csignal>
#include <filesystem>
#include <thread>

namespace Pellmar::Testing {
namespace {

constexpr double PollSeconds = 0.1;

}  // namespace

void Journey::TearDown() {
  Quit();
}

void Journey::Launch(const LaunchOptions& options) {
  Quit();
  std::vector<std::string> command{
      ProgramPath("pellmar-drive"), "--data-dir",   data_folder_.Path(), "--now", options.Now, "--seed",
      std::to_string(options.Seed), "--check-saves"};
  command.insert(command.end(), options.Arguments.begin(), options.Arguments.end());
  // LC_ALL and LC_MESSAGES are emptied because either would take precedence over LANG, and the
  // game would then follow the machine's locale instead of the one in the options.
  game_ = std::make_unique<Process>(
      command, std::vector<std::string>{"LC_ALL=", "LC_MESSAGES=", "LANG=" + options.Locale, "TZ=" + options.Zone,
                                        "PELLMAR_EXTRA_ASSETS=" + FixturePath(options.Fixtures)});
}

void Journey::Quit() {
  // HasEnded turns true once the exit code has been collected, as TrySend does after an answer
  // with "quit". Such a game can no longer be asked for its state, but its stored exit code is
  // still checked.
  if (!game_) return;
  if (!game_->HasEnded()) {
    const Data state = State();
    EXPECT_EQ(state["faults"].AsInt(), 0) << state["last_fault"].ToJson();
  }
  EXPECT_EQ(game_->Wait(), 0);
  game_.reset();
}

// The state is read first, since nothing can answer afterwards. Dropping the Process sends
// SIGKILL, so the game gets no chance to save on its way out.
void Journey::Kill() {
  EXPECT_EQ(State()["faults"].AsInt(), 0);
  game_.reset();
}

void Journey::KillDuring(const std::string& command, double seconds) {
  // Written directly and not through Send, which would block until the answer came, so that the
  // kill would land after the command instead of within it.
  game_->WriteLine(command);
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  game_.reset();
}

void Journey::StartOver() {
  // The game has to be gone before its folder is emptied, or it could write files into it again.
  Quit();
  for (const auto& entry : std::filesystem::directory_iterator(data_folder_.Path())) std::filesystem::remove_all(entry);
}

Data Journey::KillAndRelaunchKeepingProgress() {
  const Data before = State();
  const Data saved = Send("save")["cloud"];
  Kill();
  Launch();
  WaitFor("scene", "Main");
  Wait(2);
  for (const char* key : {"coins", "lives"}) EXPECT_EQ(State()[key], before[key]) << key;
  const Data relaunched = Send("save")["cloud"];
  for (const char* key : {"MetaProgressSaveData", "PowerUpsSaveData"}) {
    EXPECT_EQ(relaunched[key].ToJson(), saved[key].ToJson()) << key;
  }
  return before;
}

Data Journey::TrySend(const std::string& command) {
  if (!game_) throw std::logic_error("The game is not running");
  game_->WriteLine(command);
  const std::optional<std::string> line = game_->ReadLine();
  // No line means that the output has ended, so Wait can collect the code without hanging: a game
  // ended by SIGSEGV, signal 11, is reported as 139.
  if (!line) throw std::runtime_error(fmt::format("The game ended with {} on \"{}\"", game_->Wait(), command));
  Data answer = Data::ParseJson(*line);
  if (answer.Get("quit", false)) game_->Wait();
  return answer;
}

Data Journey::Send(const std::string& command) {
  Data answer = TrySend(command);
  if (!answer["ok"].AsBool()) throw std::runtime_error(fmt::format("\"{}\" gave {}", command, answer.ToJson()));
  return answer;
}

void Journey::WaitUntil(const std::string& what, const std::function<bool()>& condition, double limit_seconds) {
  for (int polls = 0; !condition(); ++polls) {
    // The limit counts the seconds asked of the wait command, not real time: at 0.1 a poll, 30
    // seconds allow about 300 polls.
    if (polls * PollSeconds > limit_seconds) {
      throw std::runtime_error(fmt::format("Waited in vain for {} in {}", what, State().ToJson()));
    }
    Wait(PollSeconds);
  }
}

void Journey::WaitFor(const std::string& key, const Data& value) {
  WaitUntil(fmt::format("{} {}", key, value.ToJson()), [&] { return State()[key] == value; });
}

void Journey::WaitForPopUp(const std::string& name) {
  WaitUntil(name, [&] {
    const Data popups = State()["popups"];
    // The last item is the topmost popup. The size is tested first because an empty list has no
    // last item.
    return popups.Size() > 0 && popups.Items().back().AsString() == name;
  });
}

bool Journey::CanTap(const std::string& control) {
  // A refusal is a valid answer here, so this uses TrySend where Send would throw.
  return TrySend("find " + control)["ok"].AsBool();
}

void Journey::Tap(const std::string& control) {
  Send("click " + control);
}

bool Journey::Shows(const std::string& text) {
  const Data ui = Send("ui");
  return std::ranges::any_of(
      ui["texts"].Items(), [&](const Data& shown) { return shown["text"].AsString().find(text) != std::string::npos; });
}

std::string Journey::TextAt(const std::string& path) {
  const Data ui = Send("ui");
  for (const Data& text : ui["texts"].Items()) {
    if (text["path"].AsString().ends_with(path)) return text["text"].AsString();
  }
  return {};
}

double Journey::LongestDeafStretch(double seconds, bool reading) {
  constexpr double Frame = 1.0 / 60;
  constexpr double ReadingSeconds = 0.5;
  double longest = 0;
  double deaf = 0;
  double read = 0;
  for (double passed = 0; passed < seconds; passed += Frame) {
    Wait(Frame);
    const bool reachable = Send("ui")["controls"].Size() > 0;
    const bool open = State()["popups"].Size() > 0;
    // One frame with a reachable control or an open popup ends the stretch: 30 deaf frames, one
    // reachable and 12 deaf give a longest of about 0.5 seconds.
    deaf = reachable || open ? 0 : deaf + Frame;
    longest = std::max(longest, deaf);
    // Counts while a popup is open and something can be tapped. The reset after "back" gives a
    // popup beneath its own half second.
    read = reachable && open ? read + Frame : 0;
    if (reading && read >= ReadingSeconds) {
      Send("back");
      read = 0;
    }
  }
  return longest;
}

int Journey::GoalsLeft() {
  int left = 0;
  for (const auto& [id, count] : Send("board")["goals"].As<OrderedMap<std::string, int>>()) left += count;
  return left;
}

std::pair<int, int> PictureSize(const std::string& png) {
  constexpr std::size_t HeaderSize = 24;
  // A PNG starts with 8 signature bytes, the first of them not a letter, then a 4-byte length and
  // "IHDR". Width and height follow at 16 and 20, so 24 bytes are enough.
  if (png.size() < HeaderSize || png.substr(1, 3) != "PNG") return {0, 0};
  const auto word = [&](std::size_t at) {
    int value = 0;
    // The bytes are big-endian: 0, 0, 2, 128 give 2 * 256 + 128 = 640. Without the cast, a signed
    // char of 128 or more would turn negative and spoil the higher bits.
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(png[at + i]);
    return value;
  };
  return {word(16), word(20)};
}

}  // namespace Pellmar::Testing
