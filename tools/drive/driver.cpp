/*
 * Advances the game in fixed steps and carries out text commands on it. `Command` objects enter
 * their handlers in one registry as they are constructed; `Command::Execute` looks a line's first
 * word up there and runs the handler on the `Driver`. Every frame goes through `RunOneFrame`,
 * which gathers the timings that `TakeStats` hands out and clears. Refusals and a quit travel as
 * exceptions, which `Execute` turns into an answer.
 */
#include "drive/driver.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <map>
#include <thread>

#include "engine/net/http.h"
#include "engine/render/renderer.h"
#include "save/base_player_save.h"

namespace Pellmar::Drive {
namespace {

// Built on first use, because commands in other source files register during static
// initialisation, whose order across files is not fixed.
std::map<std::string, Command::Handler>& Commands() {
  static std::map<std::string, Command::Handler> commands;
  return commands;
}

template <class Work>
double MillisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The processor time of this thread, which a busy machine does not stretch as it does the wall clock.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Counts the node itself too, so a leaf gives 1.
int NodesOf(const Node& node) {
  int count = 1;
  for (const auto& child : node.ChildList()) count += NodesOf(*child);
  return count;
}

/// The nodes of pop-ups that wait hidden to be shown again: each kind is built when it is first shown, and kept.
int HiddenPopUpNodes() {
  const Ref<Node> canvas = Scenes::World().FindDeep("PopUps");
  if (!canvas) return 0;
  int count = 0;
  for (const auto& popup : canvas->ChildList()) {
    if (!popup->IsActiveSelf()) count += NodesOf(*popup);
  }
  return count;
}

// Takes the samples by value since it sorts them. The index is the share of the last index,
// rounded: of 101 samples, `p99` is the one at 99 and `max` the one at 100.
Data Percentiles(std::vector<double> samples) {
  std::ranges::sort(samples);
  const auto at = [&](double share) {
    // Without samples, size() - 1 would wrap round to a huge index.
    if (samples.empty()) return 0.0;
    return std::round(samples[std::lround(share * static_cast<double>(samples.size() - 1))] * 1000) / 1000;
  };
  return Data::Map({{"p50", at(0.5)}, {"p99", at(0.99)}, {"max", at(1)}});
}

int ResidentMegabytes() {
  long total_pages = 0;
  long resident_pages = 0;
  std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
  // The product is in bytes and the shift makes it mebibytes: 25600 pages of 4096 bytes give 100.
  // If the file cannot be read, the result is 0.
  return static_cast<int>(resident_pages * sysconf(_SC_PAGESIZE) >> 20);
}

/// The processor time of every thread of the process since it began, in seconds.
double ProcessSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// The most that the process has held resident since it began.
int PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel gives this figure in kB, so a shift by 10 is enough: 204800 becomes 200.
    if (line.starts_with("VmHWM:"))
      return static_cast<int>(std::stol(line.substr(line.find_first_of("0123456789"))) >> 10);
  }
  return 0;
}

}  // namespace

std::string Arguments::Word() {
  std::string word;
  if (!(words_ >> word)) throw std::invalid_argument("an argument is missing");
  return word;
}

double Arguments::Number() {
  return Data::Scalar(Word()).AsDouble();
}

int Arguments::Integer() {
  return Data::Scalar(Word()).AsInt();
}

Vec2 Arguments::Point() {
  const double x = Number();
  // Commands count Y from the top and the game from the bottom: on a screen 1920 high, "100 200"
  // becomes (100, 1720).
  return {x, Screen::Height() - Number()};
}

std::string Arguments::Rest() {
  std::string rest;
  // Drops the blanks before the text but keeps those within it, so names and file paths may
  // contain spaces.
  std::getline(words_ >> std::ws, rest);
  return rest;
}

// Undoes the flip of `Arguments::Point`, so an answered point can be sent back as a tap, to the
// nearest pixel.
void AddPoint(Data& answer, Vec2 screen_point) {
  answer.Set("x", RoundToInt(screen_point.x));
  answer.Set("y", RoundToInt(Screen::Height() - screen_point.y));
}

void RefuseStuck(std::string_view why) {
  throw std::runtime_error(fmt::format("{}, in {}", why, GameState().ToJson(Data::EnumStyle::Names)));
}

void Driver::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunOneFrame();
  // Frames follow one another here faster than a screen's, which give a save write's text the time to be made by the
  // next; a kill after them finds the writes stored as it would in the game.
  CorvaneGames::Save::BasePlayerSave::StoreAllWrites();
}

void Driver::RunSeconds(double seconds) {
  // Rounds up to whole frames: 0.11 s is 6.6 frames and runs 7. The small subtraction keeps
  // floating-point noise from turning an exact 42 into 43. Zero or less runs no frame.
  RunFrames(static_cast<int>(std::ceil(seconds / FrameSeconds - 1e-6)));
}

void Driver::Tap(Vec2 point) {
  Input::Press(0, point);
  RunFrames(3);
  Input::Release(0, point);
  // The fourth frame gives the game a chance to act on the release before the caller goes on.
  RunFrames();
}

void Driver::RunOneFrame() {
  // Simulated frames can run much faster than real ones, while a network answer takes real time.
  // Sleeping a frame's length keeps the game's clock from racing ahead of a pending request.
  if (Http::PendingCount() > 0) std::this_thread::sleep_for(std::chrono::duration<double>(FrameSeconds));
  const double processor_start = ThreadMilliseconds();
  update_ms_.push_back(MillisecondsOf([] { RunFrame(FrameSeconds); }));
  const double processor_ms = ThreadMilliseconds() - processor_start;
  // Tested after the update, so a quit asked for during this frame ends the run here, before any
  // drawing or hook.
  if (App::IsQuitRequested()) throw GameQuit();
  // Judged by processor time, so that a busy machine does not make frames look slow; `ms` still
  // reports the wall clock. `frame` counts from 1 since the last `TakeStats`, as this frame's
  // sample is already stored.
  if (processor_ms > SlowFrameMilliseconds && slow_.size() < MostSlowFrames) {
    const Data state = GameState();
    slow_.push_back(Data::Map({{"ms", std::round(update_ms_.back() * 10) / 10},
                               {"processor_ms", std::round(processor_ms * 10) / 10},
                               {"frame", static_cast<int>(update_ms_.size())},
                               {"scene", state["scene"]},
                               {"tab", state["tab"]},
                               {"popups", state["popups"]},
                               {"level", state["level"]}}));
  }
  if (drawing_) Draw();
  if (AfterFrame) AfterFrame();
}

void Driver::Draw() {
  if (!display_) {
    display_ = std::make_unique<Display>(Display::Options{"Pellmar", size_.Width, size_.Height, /*Offscreen=*/true});
  }
  draw_ms_.push_back(MillisecondsOf([this] {
    last_draw_ = Renderer::Draw();
    Renderer::Finish();
  }));
}

void Driver::SaveShot(const std::string& file) {
  // Draws even while drawing is off, and this picture counts in `draw_ms` as well.
  Draw();
  Renderer::SavePng(file);
}

Data Driver::TakeStats() {
  // Counted before the exchange below empties the samples.
  const auto frames = static_cast<int>(update_ms_.size());
  return Data::Map({{"frames", frames},
                    {"update_ms", Percentiles(std::exchange(update_ms_, {}))},
                    {"draw_ms", Percentiles(std::exchange(draw_ms_, {}))},
                    {"draw_calls", last_draw_.DrawCalls},
                    {"triangles", last_draw_.Triangles},
                    {"nodes", Scenes::NodeCount()},
                    {"hidden_popup_nodes", HiddenPopUpNodes()},
                    {"rss_mb", ResidentMegabytes()},
                    {"rss_peak_mb", PeakResidentMegabytes()},
                    {"processor_s", ProcessSeconds()},
                    {"slow", Data::List(std::exchange(slow_, {}))}});
}

Command::Command(const std::string& name, Handler handler) {
  // A second command of the same name replaces the first.
  Commands()[name] = std::move(handler);
}

Data Command::Execute(Driver& driver, const std::string& line) {
  Data answer = Data::Map({{"ok", true}});
  try {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    // Looking a name up with [] would add an empty handler to the registry.
    if (!Commands().contains(name)) throw std::invalid_argument(fmt::format("there is no command {}", name));
    Commands()[name](driver, arguments, answer);
  } catch (const GameQuit&) {
    // `ok` stays true, since a quit is not a failure. `GameQuit` is no std::exception, so it needs
    // its own handler.
    answer.Set("quit", true);
  } catch (const std::exception& error) {
    answer.Set("ok", false);
    answer.Set("error", error.what());
  }
  return answer;
}

}  // namespace Pellmar::Drive
