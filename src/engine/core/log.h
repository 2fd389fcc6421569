#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Pellmar::Engine {

/// Lines on standard error. One argument is written as it stands; more are formatted. An error is not a fault.
namespace Log {

enum class Level { Info, Warning, Error };

/// Switches the lines on or off. The first switch after `Hold` also writes the held lines, or forgets them.
void SetEnabled(bool enabled);
bool IsEnabled();
/// Keeps the lines back until the program knows whether it wants them; faults are still written at once.
void Hold();
/// Sends the lines elsewhere; an empty sink means standard error again.
void SetSink(std::function<void(Level, std::string_view)> sink);
void Write(Level level, std::string_view line);

inline void Info(std::string_view line) {
  Write(Level::Info, line);
}
inline void Warning(std::string_view line) {
  Write(Level::Warning, line);
}
inline void Error(std::string_view line) {
  Write(Level::Error, line);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  if (IsEnabled()) Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  if (IsEnabled()) Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  if (IsEnabled()) Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

}  // namespace Log

/// Logs and counts a defect of the game or its assets, which the game then lives through. A journey fails on any.
void Fault(std::string_view what);
template <class First, class... Rest>
void Fault(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Fault(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

/// The fault of what an action threw, after `where` when given. One of the game's own files found damaged also stops
/// the game with the file's sentence, since it cannot go on without it, at the launch or later.
void Fault(const std::exception& error, std::string_view where = {});

namespace Faults {
int Count();
std::string Last();
void Clear();
/// Writes faults to standard error even while the log is off.
void SetAlwaysShown(bool shown);
}  // namespace Faults

/// Runs `action`; what it throws becomes a fault. Returns whether it ran to its end.
template <class Action>
bool Guarded(Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const std::exception& error) {
    Fault(error);
    return false;
  }
}

}  // namespace Pellmar::Engine
