// Times the sample scene beside bare Bullet and GL loops on the same heap. The two take turns, frame by frame, so that
// a busy machine slows both alike. Times are means, in milliseconds.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "bench/bare_loop.h"
#include "engine/core/app.h"
#include "engine/core/frame.h"
#include "engine/core/input.h"
#include "engine/core/scenes.h"
#include "engine/gl/display.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace Pellmar::Bench {

using namespace Engine;

Heap Heap::OfScene() {
  Heap heap{.Gravity = Physics::Gravity(), .ViewProjection = Camera::Main()->Projection() * Camera::Main()->View()};
  for (const Ref<MeshCollider>& item : Scenes::FindAll<MeshCollider>()) {
    heap.Items.push_back({item->Get<MeshRenderer>()->Model.Get(), item->GetNode().WorldMatrix()});
  }
  for (const Ref<BoxCollider>& wall : Scenes::FindAll<BoxCollider>()) heap.Walls.push_back(wall->WorldBounds());
  return heap;
}

namespace {

constexpr int Width = 540;
constexpr int Height = 960;
constexpr int FallingFrames = 200;
constexpr int MostFramesToRest = 5000;
constexpr int RestingFrames = 2000;
constexpr int DrawnFrames = 60;

/// Adds up elapsed time, and the processor time of all threads.
struct Stopwatch {
  template <class Action>
  void Time(Action action) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processor_start = std::clock();
    action();
    Processor += static_cast<double>(std::clock() - processor_start);
    Milliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }

  benchmark::Counter Mean() const { return {Milliseconds, benchmark::Counter::kAvgIterations}; }

  double Milliseconds = 0;
  double Processor = 0;
};

/// Every frame holds one physics step.
void Frame() {
  RunFrame(Clock::PhysicsDelta);
}

void DrawFrame() {
  Renderer::Draw();
  Renderer::Finish();
}

/// Answers the game time that it took.
float RunUntilAtRest() {
  for (int frames = 1; frames <= MostFramesToRest; ++frames) {
    Frame();
    if (Physics::AwakeCount() == 0) return static_cast<float>(frames) * Clock::PhysicsDelta;
  }
  throw std::runtime_error("The heap does not come to rest");
}

void Compare(benchmark::State& state, const Stopwatch& sample, const Stopwatch& bare, double limit) {
  state.counters["sample_ms"] = sample.Mean();
  state.counters["bare_ms"] = bare.Mean();
  state.counters["ratio"] = sample.Milliseconds / bare.Milliseconds;
  state.counters["processor_ratio"] = sample.Processor / bare.Processor;
  state.counters["ratio_limit"] = limit;
}

void UpdateWhileMoving(benchmark::State& state) {
  Scenes::LoadNow("Sample");
  BarePhysics physics(Heap::OfScene());
  Frame();
  physics.Step();
  Stopwatch sample;
  Stopwatch bare;
  for ([[maybe_unused]] const auto frame : state) {
    sample.Time(Frame);
    bare.Time([&] { physics.Step(); });
  }
  Compare(state, sample, bare, 1.5);
}

void UpdateAtRest(benchmark::State& state) {
  Scenes::LoadNow("Sample");
  state.counters["seconds_to_rest"] = RunUntilAtRest();
  Stopwatch sample;
  for ([[maybe_unused]] const auto frame : state) sample.Time(Frame);
  state.counters["sample_ms"] = sample.Mean();
  state.counters["limit_ms"] = 0.5;
}

enum class Moment { Moving, MovingUnderPopup, AtRest };

void Draw(benchmark::State& state, Moment moment) {
  Scenes::LoadNow("Sample");
  Scenes::Current().FindDeep("Popup")->SetActive(moment == Moment::MovingUnderPopup);
  for (int i = 0; i < FallingFrames / 2; ++i) Frame();
  if (moment == Moment::AtRest) RunUntilAtRest();
  BareDrawing drawing(Heap::OfScene(), Width, Height);
  drawing.Draw(Heap::OfScene());
  DrawFrame();

  Stopwatch sample;
  Stopwatch bare;
  for ([[maybe_unused]] const auto frame : state) {
    Frame();
    const Heap heap = Heap::OfScene();
    bare.Time([&] { drawing.Draw(heap); });
    sample.Time(DrawFrame);
  }
  Compare(state, sample, bare, 1.3);
  state.counters["draw_calls"] = DrawStats::Current().DrawCalls;
  state.counters["heap_triangles"] = drawing.Triangles();
}

BENCHMARK(UpdateWhileMoving)->Iterations(FallingFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(UpdateAtRest)->Iterations(RestingFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Draw, Moving, Moment::Moving)->Iterations(DrawnFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Draw, MovingUnderPopup, Moment::MovingUnderPopup)
    ->Iterations(DrawnFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Draw, AtRest, Moment::AtRest)->Iterations(DrawnFrames)->Unit(benchmark::kMillisecond);

void RunAll() {
  const std::filesystem::path assets = Assets::DefaultRoot();
  Assets::SetRoots({assets, assets.parent_path() / "fixtures/assets"});
  const Display display({.Title = "pellmar-bench", .Width = Width, .Height = Height, .Offscreen = true});
  Screen::FitWindow(Width, Height);
  benchmark::RunSpecifiedBenchmarks();
  App::Quit();
}

}  // namespace
}  // namespace Pellmar::Bench

int main(int count, char** arguments) {
  using namespace Pellmar::Engine;
  benchmark::Initialize(&count, arguments);
  Faults::SetAlwaysShown(true);
  Guarded(Pellmar::Bench::RunAll);
  return Faults::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
