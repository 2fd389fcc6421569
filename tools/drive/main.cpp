/*
 * Runs the game from standard input: a line goes in as a command and its answer comes out as a
 * line of JSON. Main makes the driver and the run, applies the options that replace the clock, the
 * randomness and the ads, and only then loads the first scene, so that the scene starts under
 * them. Errors travel as exceptions to main, which prints them and exits with failure.
 */
#include <cstdlib>
#include <iostream>

#include "app/launch.h"
#include "drive/driver.h"
#include "engine/host/host.h"
#include "engine/time/wall_clock.h"
#include "platform/ads/house_ad_service.h"
#include "save/base_player_save.h"

namespace Pellmar::Drive {
namespace {

// Printed as the format string itself, so a literal brace in this text would have to be doubled.
constexpr const char* Usage =
    R"(Usage: pellmar-drive --data-dir DIR [--now 2027-03-01T10:00:00Z] [--seed N] [--size 540x960]
                     [--ads fill|none|fail|silent] [--link URL] [--scene NAME] [--check-saves]
Runs the game with no window on a simulated clock. It reads one command a line and answers each
with one line of JSON; docs/driver.md lists the commands.
)";

AdSupply AdSupplyOf(const std::string& name) {
  if (name == "fill") return AdSupply::Fill;
  if (name == "none") return AdSupply::None;
  if (name == "fail") return AdSupply::Fail;
  if (name == "silent") return AdSupply::Silent;
  throw std::invalid_argument("--ads takes fill, none, fail or silent");
}

void Prepare(const CommandLine& arguments) {
  Faults::SetAlwaysShown(true);
  if (arguments.Has("--seed")) Entropy::Replace(Data::Scalar(arguments.Text("--seed")).AsInt64());
  // Empty only when --now was given and cannot be read; without it the simulated clock starts at
  // the present time.
  const auto now = arguments.Has("--now") ? DateTime::TryParse(arguments.Text("--now")) : WallClock::UtcNow();
  if (!now) throw std::invalid_argument("--now takes a time such as 2027-03-01T10:00:00Z");
  WallClock::Simulate(*now);
  HouseAdService::InUse()->SetSupply(AdSupplyOf(arguments.Text("--ads", "fill")));
  if (arguments.Has("--check-saves")) {
    CorvaneGames::Save::BasePlayerSave::CheckSnapshots([](const std::string& keys) {
      Fault("A write's copy of the record differs from the record in {}: a change reached it without its mark", keys);
    });
  }
}

void Main(const CommandLine& arguments) {
  if (arguments.Has("--help")) return fmt::print(Usage);
  if (!arguments.Has("--data-dir")) throw std::invalid_argument("--data-dir is needed; try --help");
  const PixelSize size = arguments.Size("--size").value_or(PixelSize{540, 960});
  Driver driver(size);
  const Run run(
      {.DataFolder = arguments.Text("--data-dir"), .Link = arguments.Text("--link"), .Locale = App::SystemLocale()});
  Prepare(arguments);
  Screen::FitWindow(size.Width, size.Height);
  const std::string first_scene = arguments.Text("--scene", FirstScene);
  Scenes::CheckFirst(first_scene);
  Scenes::LoadNow(first_scene);

  // The quit is tested before the read, or the loop would wait for one more line after the game
  // has asked to stop.
  for (std::string line; !App::IsQuitRequested() && std::getline(std::cin, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // Flushed at once, so that a program at the other end of a pipe can wait for this answer
    // before it sends more.
    std::cout << Command::Execute(driver, line).ToJson(Data::EnumStyle::Names) << '\n' << std::flush;
  }
  if (!App::StopReason().empty()) throw std::runtime_error(App::StopLine());
}

}  // namespace
}  // namespace Pellmar::Drive

int main(int count, char** arguments) {
  try {
    // Options that take a value go in the first list, bare flags in the second.
    Pellmar::Drive::Main({count,
                          arguments,
                          {"--data-dir", "--now", "--seed", "--size", "--ads", "--link", "--scene"},
                          {"--help", "--check-saves"}});
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pellmar-drive: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
