#pragma once

#include <string>

#include "engine/core/event.h"

/// The running program, as the game sees it.
namespace Pellmar::Engine::App {

/// How this run was launched. The host fills it in before the first scene loads.
struct LaunchSettings {
  std::string DataFolder;
  /// The link that the game was opened with, or empty.
  std::string Link;
  /// As in "pt_BR"; "en_US" when the environment names none.
  std::string Locale = "en_US";
};

LaunchSettings& Launch();
inline const std::string& DataFolder() {
  return Launch().DataFolder;
}
std::string Version();
/// The language and region of the environment's locale.
std::string SystemLocale();

bool IsInBackground();
/// Tells every created component, when it is a change.
void SetInBackground(bool in_background);

/// Asks the host to quit after this frame.
void RequestQuit();
/// Quits for a reason that the player must hear, in a sentence for them: the host shows it and ends with a failure.
/// The detail (what a reader of a file said) goes to standard error alone. The first reason stands.
void Stop(std::string reason, std::string detail = {});
/// Empty unless `Stop` was called since the last `Quit`.
const std::string& StopReason();
/// The reason and its detail, for standard error.
std::string StopLine();
bool IsQuitRequested();
bool IsQuitting();
/// For the host: tells every component, destroys every node, raises `OnShutdown` and resets the engine.
void Quit();
/// The last thing that the game hears.
Event<>& OnShutdown();

}  // namespace Pellmar::Engine::App
