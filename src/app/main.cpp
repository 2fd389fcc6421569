/*
 * Turns the command line into the settings for a window and plays the game in it until it ends.
 * Main either prints a text and returns or hands over to the engine, and main turns the outcome
 * into an exit status.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "app/launch.h"
#include "engine/host/host.h"

namespace Pellmar {
namespace {

using namespace Engine;

// Passed to fmt::print as the format string, so a literal brace added to this text has to be
// doubled.
constexpr const char* Usage = R"(Usage: pellmar [OPTION]... [LINK]
Tap things out of the heap, match them in threes and help the neighbours pack.

  --data-dir DIR  keep the save in DIR instead of $XDG_DATA_HOME/pellmar
  --size WxH      open a window of this size, for example 540x960
  --scene NAME    start in another scene than the game's first
  --help          show this text
  --version       show the version
)";

// The help text wins over the version when both are asked for, and neither opens a window.
void Main(const CommandLine& arguments) {
  if (arguments.Has("--help")) return fmt::print(Usage);
  if (arguments.Has("--version")) return fmt::print("Pellmar {}\n", App::Version());
  // Of several plain words only the last is taken as the link; without one the link is empty.
  PlayInWindow({.DataFolder = arguments.Text("--data-dir", DefaultDataFolder("pellmar")),
                .Link = arguments.Words().empty() ? "" : arguments.Words().back(),
                .Locale = App::SystemLocale()},
               "Pellmar", arguments.Size("--size"), arguments.Text("--scene", FirstScene));
}

}  // namespace
}  // namespace Pellmar

int main(int count, char** arguments) {
  try {
    // The first list holds the options read with a value, the second the bare switches. A new
    // option needs an entry here as well as in Usage.
    Pellmar::Main({count, arguments, {"--data-dir", "--size", "--scene"}, {"--help", "--version"}});
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // Goes to stderr, which keeps errors apart from the help and version texts on stdout.
    fmt::print(stderr, "pellmar: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
