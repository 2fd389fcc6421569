// The commands that know nothing of the game: time, input and pictures.
#include "drive/driver.h"
#include "engine/time/wall_clock.h"

namespace Pellmar::Drive {
namespace {

/// One input event, then one frame.
Command InputCommand(const std::string& name, void (*send)(Arguments&)) {
  return {name, [send](Driver& driver, Arguments& arguments, Data& /*answer*/) {
            // The event goes in first so that the frame can act on it. A bad argument throws here,
            // before any frame has run.
            send(arguments);
            driver.RunFrames();
          }};
}

// Writes a line per node, two spaces deeper at each level: a node A with an inactive child B, both
// without components, gives "A:" and "  B: (inactive)".
void ListNodes(const Node& node, const std::string& indent, Data& lines) {
  std::string line = indent + node.Name() + ':';
  for (const auto& component : node.ComponentList()) line += ' ' + component->ClassName();
  lines.Push(node.IsActiveSelf() ? line : line + " (inactive)");
  // What lies below an inactive node is left out.
  if (!node.IsActiveSelf()) return;
  for (const auto& child : node.ChildList()) ListNodes(*child, indent + "  ", lines);
}

// Constructing the entries is what registers them. Press, move and release each run a single
// frame, so a drag can be spread over several lines with waits between them. `quit` runs no frame
// itself; the next frame run by a later command ends in `GameQuit`.
const Command Commands[] = {
    {"wait", [](Driver& driver, Arguments& arguments, Data&) { driver.RunSeconds(arguments.Number()); }},
    {"skip", [](Driver&, Arguments& arguments, Data&) { WallClock::Skip(TimeSpan::FromSeconds(arguments.Number())); }},
    {"tap", [](Driver& driver, Arguments& arguments, Data&) { driver.Tap(arguments.Point()); }},
    InputCommand("press", [](Arguments& arguments) { Input::Press(0, arguments.Point()); }),
    InputCommand("move", [](Arguments& arguments) { Input::Move(0, arguments.Point()); }),
    InputCommand("release", [](Arguments&) { Input::Release(0, Input::PointerPosition()); }),
    InputCommand("back", [](Arguments&) { Input::PressKey(Key::Back); }),
    InputCommand("erase", [](Arguments&) { Input::PressKey(Key::Backspace); }),
    InputCommand("enter", [](Arguments&) { Input::PressKey(Key::Enter); }),
    InputCommand("type", [](Arguments& arguments) { Input::Type(arguments.Rest()); }),
    InputCommand("background", [](Arguments&) { App::SetInBackground(true); }),
    InputCommand("foreground", [](Arguments&) { App::SetInBackground(false); }),
    {"state", [](Driver&, Arguments&, Data& answer) { answer.Merge(GameState()); }},
    {"shot", [](Driver& driver, Arguments& arguments, Data&) { driver.SaveShot(arguments.Rest()); }},
    {"draw",
     [](Driver& driver, Arguments& arguments, Data&) {
       const std::string mode = arguments.Word();
       // Checked before anything is set, so a mistyped mode leaves drawing as it was.
       if (mode != "on" && mode != "off") throw std::invalid_argument("draw takes on or off");
       driver.SetDrawing(mode == "on");
     }},
    {"stats", [](Driver& driver, Arguments&, Data& answer) { answer.Merge(driver.TakeStats()); }},
    {"tree",
     [](Driver&, Arguments& arguments, Data& answer) {
       const std::string name = arguments.Rest();
       // No name means the whole world.
       const Ref<Node> top = name.empty() ? Ref<Node>(Scenes::World()) : Scenes::World().FindDeep(name);
       if (!top) throw std::invalid_argument(fmt::format("there is no node {}", name));
       // The list goes into the answer first and is filled in place.
       ListNodes(*top, "", answer.Set("nodes", Data::List()));
     }},
    {"quit", [](Driver&, Arguments&, Data&) { App::RequestQuit(); }},
};

}  // namespace
}  // namespace Pellmar::Drive
