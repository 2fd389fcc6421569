#pragma once

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/namespaces.h"
#include "engine/gl/display.h"
#include "engine/gl/geometry.h"
#include "engine/host/command_line.h"

namespace Pellmar::Drive {

/// The words after a command's name. Reading one that is missing or malformed throws.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  std::string Word();
  double Number();
  int Integer();
  /// X and Y from the top left, as a screen point.
  Vec2 Point();
  /// All that is left, which may be nothing.
  std::string Rest();

 private:
  std::istringstream words_;
};

/// Thrown out of `Driver::RunFrames` when the game has asked to quit.
struct GameQuit {};

/// Runs the game on a simulated clock and touches it as a player would.
class Driver {
 public:
  static constexpr double FrameSeconds = 1.0 / 60;
  /// An update that takes more processor time than this shows in `stats`, with what was on the screen after it.
  static constexpr double SlowFrameMilliseconds = 16;
  static constexpr size_t MostSlowFrames = 20;

  explicit Driver(PixelSize size) : size_(size) {}

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  /// A press, three frames and a release, at a screen point.
  void Tap(Vec2 point);

  void SetDrawing(bool every_frame) { drawing_ = every_frame; }
  /// Runs after every frame; it may take shots but must not run frames.
  std::function<void()> AfterFrame;
  /// While it holds, the players tap nothing: a watcher lets the view in front come in before its shot.
  std::function<bool()> HoldsTaps;
  void SaveShot(const std::string& file);
  /// The frames since the last call.
  Data TakeStats();

 private:
  void RunOneFrame();
  void Draw();

  PixelSize size_;
  /// Opened for the first picture, so that runs without one need no GL.
  std::unique_ptr<Display> display_;
  bool drawing_ = false;
  std::vector<double> update_ms_;
  std::vector<double> draw_ms_;
  std::vector<Data> slow_;
  DrawStats last_draw_;
};

/// Defines a command. It adds what it has to say to `answer`, and throws to refuse.
struct Command {
  using Handler = std::function<void(Driver& driver, Arguments& arguments, Data& answer)>;

  Command(const std::string& name, Handler handler);
  /// Runs one line and gives its answer.
  static Data Execute(Driver& driver, const std::string& line);
};

/// Adds `x` and `y`, from the top left.
void AddPoint(Data& answer, Vec2 screen_point);

/// The answer of `state`.
Data GameState();

/// The game is stuck when nothing has taken input for this long.
inline constexpr double StuckSeconds = 30;
/// Throws with the reason and the state.
[[noreturn]] void RefuseStuck(std::string_view why);
/// Adds `level`: the one that is loaded, or in the menus the next to play.
void AddLevelState(Data& state);
/// Adds `coins` and `lives`, which are null until the save is loaded.
void AddSaveState(Data& state);

}  // namespace Pellmar::Drive
