// Reads JSON of many small objects, the shape of a save or remote config grown by count: whole, and held to the limits
// that the game reads outside JSON with. Each must cost the same for each megabyte at any count.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <ctime>
#include <limits>

#include "engine/core/data.h"

namespace Pellmar::Bench {
namespace {

using Engine::Data;
using Engine::JsonLimits;

constexpr double BytesPerMegabyte = 1 << 20;

/// `{"Items":[{"Value":0},{"Value":1},...]}`
std::string ManySmallObjects(int count) {
  std::string text = R"({"Items":[)";
  for (int i = 0; i < count; ++i) text += fmt::format(R"({}{{"Value":{}}})", i > 0 ? "," : "", i % 10);
  return text + "]}";
}

void ReadJson(benchmark::State& state, bool held) {
  const std::string text = ManySmallObjects(static_cast<int>(state.range(0)));
  std::vector<std::string> left_out;
  const JsonLimits limits = held ? JsonLimits{.LeftOut = &left_out}
                                 : JsonLimits{.MostEntries = std::numeric_limits<std::size_t>::max(),
                                              .MostValues = std::numeric_limits<std::size_t>::max()};
  std::size_t read = 0;
  double milliseconds = 0;
  for ([[maybe_unused]] const auto pass : state) {
    left_out.clear();
    // Processor time, which a busy machine does not stretch.
    const std::clock_t start = std::clock();
    read = Data::ParseJson(text, limits)["Items"].Size();
    milliseconds += static_cast<double>(std::clock() - start) * 1000 / CLOCKS_PER_SEC;
    benchmark::DoNotOptimize(read);
  }
  const double megabytes = static_cast<double>(text.size()) / BytesPerMegabyte;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["megabytes"] = megabytes;
  state.counters["objects_read"] = static_cast<double>(read);
  state.counters["ms_per_megabyte"] = milliseconds / static_cast<double>(state.iterations()) / megabytes;
}

BENCHMARK_CAPTURE(ReadJson, SmallObjects, false)->Arg(100'000)->Arg(1'000'000)->Iterations(3);
BENCHMARK_CAPTURE(ReadJson, SmallObjectsHeldToTheLimits, true)->Arg(100'000)->Arg(1'000'000)->Iterations(3);

}  // namespace
}  // namespace Pellmar::Bench
