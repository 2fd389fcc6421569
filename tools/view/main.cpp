/*
 * Turns a command line into one PNG drawn offscreen. Main checks the arguments, sets up assets,
 * display and locale, and has Show build either a template or a contact sheet. It then runs a
 * frame, optionally calls an operation and steps time forward, and draws and saves once at the
 * end. The exit status comes from the count of faults, not from a result of Main.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/app.h"
#include "engine/core/assets.h"
#include "engine/core/frame.h"
#include "engine/core/input.h"
#include "engine/gl/display.h"
#include "engine/host/command_line.h"
#include "engine/model/model.h"
#include "engine/render/renderer.h"
#include "engine/sprite/sprite.h"
#include "localization/tessiv.h"
#include "view/views.h"

namespace Pellmar::View {

using namespace Engine;

namespace {

constexpr std::string_view Usage = R"(Draws assets to a picture. Paths are resource paths, as in Popups/PopUp_Info.
  pellmar-view TEMPLATE OUT.png [--call OPERATION] [--after SECONDS]
  pellmar-view --models FOLDER OUT.png [--turn X,Y,Z]
  pellmar-view --sprites FOLDER OUT.png
In place of a folder may stand several folders and assets, with commas between.
Each also takes --size WxH, --background COLOUR and --assets FOLDER (more assets, over the game's).
)";

constexpr double FrameSeconds = 1.0 / 60;
constexpr PixelSize ScreenSize{540, 960};
constexpr PixelSize SheetSize{1200, 1600};

// Brackets make the text a YAML flow sequence, so "0,90,0" parses as a list of three numbers and a
// lone name as a list of one.
Data AsList(const std::string& text) {
  return Data::ParseYaml(fmt::format("[{}]", text));
}

// Tries each name both as an asset and as a folder, keeping the order given and any duplicates. An
// empty result throws, so a mistyped name does not end in a blank picture.
template <class T>
std::vector<std::string> ListAssets(const std::string& names) {
  std::vector<std::string> paths;
  for (const std::string& name : AsList(names).As<std::vector<std::string>>()) {
    if (Assets::Exists<T>(name)) paths.push_back(name);
    std::ranges::copy(Assets::List(name, T::Extension), std::back_inserter(paths));
  }
  if (paths.empty()) throw DataError(fmt::format("There is no {} in {}", T::Extension, names));
  return paths;
}

bool IsSheet(const CommandLine& arguments) {
  return arguments.Has("--models") || arguments.Has("--sprites");
}

void Show(const CommandLine& arguments) {
  const Color background = Theme::ColorOf(arguments.Text("--background", "#D8C8AE"));
  // Models win when both sheet options are given.
  if (arguments.Has("--models")) {
    const auto turn = AsList(arguments.Text("--turn", "0,0,0")).As<Vec3>();
    ShowModels(ListAssets<Model>(arguments.Text("--models")), turn, background);
  } else if (arguments.Has("--sprites")) {
    ShowSprites(ListAssets<Sprite>(arguments.Text("--sprites")), background);
  } else {
    ShowTemplate(arguments.Words().front(), background);
  }
}

void Main(const CommandLine& arguments) {
  if (arguments.Has("--help")) return fmt::print(Usage);
  // A sheet names its input in an option, leaving only the output as a free word; a template needs
  // both. Later uses of front() and back() rely on this check.
  if (arguments.Words().size() != (IsSheet(arguments) ? 1U : 2U)) throw std::invalid_argument("try --help");
  // Has to precede Show, which looks up and loads assets through these roots.
  if (arguments.Has("--assets")) Assets::SetRoots({Assets::DefaultRoot(), arguments.Text("--assets")});

  const PixelSize size = arguments.Size("--size").value_or(IsSheet(arguments) ? SheetSize : ScreenSize);
  const Display display({.Title = "pellmar-view", .Width = size.Width, .Height = size.Height, .Offscreen = true});
  Screen::FitWindow(size.Width, size.Height);
  App::Launch().Locale = App::SystemLocale();
  Tessiv::Init();
  Show(arguments);
  // Passes no time, but lets the scene go through one frame before the operation is called on it.
  RunFrame(0);
  if (arguments.Has("--call")) Call(arguments.Text("--call"));
  const double seconds = Data::Scalar(arguments.Text("--after", "0")).AsDouble();
  // Rounds up to whole frames: 0.04 seconds takes three steps, at 0, 0.017 and 0.033. Multiplying
  // the index avoids the rounding error that a running sum would gather.
  for (int frame = 0; frame * FrameSeconds < seconds; ++frame) RunFrame(FrameSeconds);

  const DrawStats stats = Renderer::Draw();
  Renderer::SavePng(arguments.Words().back());
  fmt::print("{}: {} draw calls, {} triangles\n", arguments.Words().back(), stats.DrawCalls, stats.Triangles);
}

}  // namespace
}  // namespace Pellmar::View

int main(int count, char** arguments) {
  using namespace Pellmar::Engine;
  Faults::SetAlwaysShown(true);
  Guarded([&] {
    // Options whose value is read go in the first list, bare flags in the second.
    Pellmar::View::Main({count,
                         arguments,
                         {"--models", "--sprites", "--turn", "--call", "--after", "--size", "--background", "--assets"},
                         {"--help"}});
  });
  // Taken before App::Quit, so the status covers only the work up to here.
  const bool sound = Faults::Count() == 0;
  App::Quit();
  return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}
