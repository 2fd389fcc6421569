/*
 * Keeps the run's global state: launch settings, the background flag and the request to quit.
 * Asking to quit only sets a flag that the host can poll; `Quit` does the teardown and then clears
 * the flags and the stop reason.
 */
#include "engine/core/app.h"

#include <cstdlib>

#include "engine/core/frame.h"
#include "engine/core/tree.h"

namespace Pellmar::Engine::App {
namespace {

bool is_in_background = false;
bool quit_requested = false;
std::string stop_reason;
std::string stop_detail;
bool quitting = false;

}  // namespace

LaunchSettings& Launch() {
  static LaunchSettings settings;
  return settings;
}

std::string Version() {
  return PELLMAR_VERSION;
}

std::string SystemLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    const std::string_view text = value != nullptr ? value : "";
    // Cuts the encoding and modifier: "de_DE.UTF-8" gives "de_DE", and "C.UTF-8" gives "C", which
    // is passed over for the next variable.
    const std::string_view locale = text.substr(0, text.find_first_of(".@"));
    if (!locale.empty() && locale != "C" && locale != "POSIX") return std::string(locale);
  }
  return LaunchSettings().Locale;
}

bool IsInBackground() {
  return is_in_background;
}

void SetInBackground(bool in_background) {
  // The flag changes before the tree is told, so components that ask `IsInBackground` meanwhile
  // get the new value.
  if (std::exchange(is_in_background, in_background) != in_background) Tree::TellBackground(in_background);
}

void RequestQuit() {
  quit_requested = true;
}

void Stop(std::string reason, std::string detail) {
  // Reason and detail are stored together, so a later call can't pair its detail with the first
  // reason.
  if (stop_reason.empty()) {
    stop_reason = std::move(reason);
    stop_detail = std::move(detail);
  }
  RequestQuit();
}

const std::string& StopReason() {
  return stop_reason;
}

std::string StopLine() {
  return stop_detail.empty() ? stop_reason : fmt::format("{} ({})", stop_reason, stop_detail);
}

bool IsQuitRequested() {
  return quit_requested;
}

bool IsQuitting() {
  return quitting;
}

void Quit() {
  quitting = true;
  Tree::TellQuit();
  Tree::DestroyWorld();
  OnShutdown().Raise();
  // Whatever the last listeners created goes too.
  Tree::DestroyWorld();
  RunPhase(Phase::Reset);
  Clock::Reset();
  // Cleared last, so `IsQuitting` holds for everything that runs during the teardown.
  quitting = quit_requested = is_in_background = false;
  stop_reason.clear();
  stop_detail.clear();
}

Event<>& OnShutdown() {
  static Event<> event;
  return event;
}

}  // namespace Pellmar::Engine::App
