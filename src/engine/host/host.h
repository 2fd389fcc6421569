#pragma once

#include <optional>
#include <string>

#include "engine/core/app.h"
#include "engine/host/command_line.h"

namespace Pellmar::Engine {

/// One run of the engine, from the opening of the data folder to the quit that flushes it.
class Run {
 public:
  /// Throws, with a line for the player, when the folder cannot be used.
  explicit Run(App::LaunchSettings settings);
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run();
};

/// The user's folder for a program's data, by the conventions of the system.
std::string DefaultDataFolder(const std::string& program);

/// Runs a scene in a window, with sound, until the player or the game quits. Without a `size` the window fits the
/// desktop. Throws, with a line for the player, when the game cannot start.
void PlayInWindow(App::LaunchSettings settings, const std::string& title, std::optional<PixelSize> size,
                  const std::string& first_scene);

/// The most frames a second that the window shows; about 60 unless set.
void SetTargetFrameRate(int frames_per_second);

}  // namespace Pellmar::Engine
