#include "drive/driver.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "engine/net/http.h"
#include "engine/render/renderer.h"

namespace Pellmar::Drive {
namespace {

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

Data Percentiles(std::vector<double> samples) {
  std::ranges::sort(samples);
  const auto at = [&](double share) {
    if (samples.empty()) return 0.0;
    return std::round(samples[std::lround(share * static_cast<double>(samples.size() - 1))] * 1000) / 1000;
  };
  return Data::Map({{"p50", at(0.5)}, {"p99", at(0.99)}, {"max", at(1)}});
}

int ResidentMegabytes() {
  long total_pages = 0;
  long resident_pages = 0;
  std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
  return static_cast<int>(resident_pages * sysconf(_SC_PAGESIZE) >> 20);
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
  return {x, Screen::Height() - Number()};
}

std::string Arguments::Rest() {
  std::string rest;
  std::getline(words_ >> std::ws, rest);
  return rest;
}

void AddPoint(Data& answer, Vec2 screen_point) {
  answer.Set("x", RoundToInt(screen_point.x));
  answer.Set("y", RoundToInt(Screen::Height() - screen_point.y));
}

void RefuseStuck(std::string_view why) {
  throw std::runtime_error(fmt::format("{}, in {}", why, GameState().ToJson(Data::EnumStyle::Names)));
}

void Driver::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunOneFrame();
}

void Driver::RunSeconds(double seconds) {
  RunFrames(static_cast<int>(std::ceil(seconds / FrameSeconds - 1e-6)));
}

void Driver::Tap(Vec2 point) {
  Input::Press(0, point);
  RunFrames(3);
  Input::Release(0, point);
  RunFrames();
}

void Driver::RunOneFrame() {
  if (Http::PendingCount() > 0) std::this_thread::sleep_for(std::chrono::duration<double>(FrameSeconds));
  update_ms_.push_back(MillisecondsOf([] { RunFrame(FrameSeconds); }));
  if (App::IsQuitRequested()) throw GameQuit();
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
  Draw();
  Renderer::SavePng(file);
}

Data Driver::TakeStats() {
  const auto frames = static_cast<int>(update_ms_.size());
  return Data::Map({{"frames", frames},
                    {"update_ms", Percentiles(std::exchange(update_ms_, {}))},
                    {"draw_ms", Percentiles(std::exchange(draw_ms_, {}))},
                    {"draw_calls", last_draw_.DrawCalls},
                    {"triangles", last_draw_.Triangles},
                    {"nodes", Scenes::NodeCount()},
                    {"rss_mb", ResidentMegabytes()}});
}

Command::Command(const std::string& name, Handler handler) {
  Commands()[name] = std::move(handler);
}

Data Command::Execute(Driver& driver, const std::string& line) {
  Data answer = Data::Map({{"ok", true}});
  try {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    if (!Commands().contains(name)) throw std::invalid_argument(fmt::format("there is no command {}", name));
    Commands()[name](driver, arguments, answer);
  } catch (const GameQuit&) {
    answer.Set("quit", true);
  } catch (const std::exception& error) {
    answer.Set("ok", false);
    answer.Set("error", error.what());
  }
  return answer;
}

}  // namespace Pellmar::Drive
