#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Pellmar::Engine {
namespace {

struct LogState {
  std::atomic<bool> Enabled = true;
  std::recursive_mutex Lock;
  std::function<void(Log::Level, std::string_view)> Sink;
  bool AlwaysShowFaults = false;
  int FaultCount = 0;
  std::string LastFault;
};

LogState& State() {
  static auto& state = *new LogState;  // Never destroyed: destructors of other statics may log.
  return state;
}

void Emit(Log::Level level, std::string_view label, std::string_view line) {
  const std::scoped_lock lock(State().Lock);
  if (State().Sink) return State().Sink(level, line);
  const std::string text = fmt::format("{}{}\n", label, line);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void Log::SetEnabled(bool enabled) {
  State().Enabled = enabled;
}

bool Log::IsEnabled() {
  return State().Enabled;
}

void Log::SetSink(std::function<void(Level, std::string_view)> sink) {
  const std::scoped_lock lock(State().Lock);
  State().Sink = std::move(sink);
}

void Log::Write(Level level, std::string_view line) {
  if (IsEnabled()) Emit(level, level == Level::Error ? "error: " : (level == Level::Warning ? "warning: " : ""), line);
}

void Fault(std::string_view what) {
  const std::scoped_lock lock(State().Lock);
  ++State().FaultCount;
  State().LastFault = what;
  if (Log::IsEnabled() || State().AlwaysShowFaults) Emit(Log::Level::Error, "fault: ", what);
}

int Faults::Count() {
  const std::scoped_lock lock(State().Lock);
  return State().FaultCount;
}

std::string Faults::Last() {
  const std::scoped_lock lock(State().Lock);
  return State().LastFault;
}

void Faults::Clear() {
  const std::scoped_lock lock(State().Lock);
  State().FaultCount = 0;
  State().LastFault.clear();
}

void Faults::SetAlwaysShown(bool shown) {
  State().AlwaysShowFaults = shown;
}

}  // namespace Pellmar::Engine
