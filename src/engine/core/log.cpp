/*
 * Decides whether a log line is dropped, queued or printed, and keeps the count of faults. Both
 * share one state behind one lock. A line goes through `Write`, which queues it while the log is
 * held; a fault is counted first and then goes straight to `Emit`, past the queue. After `Hold`,
 * lines stay queued until `SetEnabled` prints or drops them.
 */
#include "engine/core/log.h"

#include "engine/core/app.h"
#include "engine/core/assets.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Pellmar::Engine {
namespace {

/// A start that logs more than this keeps only its first lines.
constexpr std::size_t MostHeldLines = 4'096;

struct HeldLine {
  Log::Level Level;
  std::string Line;
};

struct LogState {
  // Atomic because `IsEnabled` reads it without the lock.
  std::atomic<bool> Enabled = true;
  bool Holding = false;
  std::vector<HeldLine> Held;
  // Recursive because `Count` and `SetEnabled` call `Emit` with the lock held, and because a sink,
  // which runs under it, may log in turn.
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

std::string_view LabelOf(Log::Level level) {
  return level == Log::Level::Error ? "error: " : (level == Log::Level::Warning ? "warning: " : "");
}

// A sink gets the line without its label, so a fault reaches it as a plain `Error`.
void Emit(Log::Level level, std::string_view label, std::string_view line) {
  const std::scoped_lock lock(State().Lock);
  if (State().Sink) return State().Sink(level, line);
  const std::string text = fmt::format("{}{}\n", label, line);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void Log::SetEnabled(bool enabled) {
  const std::scoped_lock lock(State().Lock);
  State().Enabled = enabled;
  if (!std::exchange(State().Holding, false)) return;
  // The queue is moved out before it is written, so a sink that calls `Hold` cannot clear the list
  // under the loop.
  std::vector<HeldLine> held = std::exchange(State().Held, {});
  if (!enabled) return;
  for (const auto& [level, line] : held) Emit(level, LabelOf(level), line);
}

void Log::Hold() {
  const std::scoped_lock lock(State().Lock);
  State().Enabled = true;
  State().Holding = true;
  State().Held.clear();
}

bool Log::IsEnabled() {
  return State().Enabled;
}

void Log::SetSink(std::function<void(Level, std::string_view)> sink) {
  const std::scoped_lock lock(State().Lock);
  State().Sink = std::move(sink);
}

void Log::Write(Level level, std::string_view line) {
  if (!IsEnabled()) return;
  const std::scoped_lock lock(State().Lock);
  if (!State().Holding) return Emit(level, LabelOf(level), line);
  if (State().Held.size() < MostHeldLines) State().Held.push_back({level, std::string(line)});
}

namespace {

// A fault that is not shown still counts and becomes the last one.
void Count(std::string_view what, bool shown) {
  const std::scoped_lock lock(State().Lock);
  ++State().FaultCount;
  State().LastFault = what;
  if (shown && (Log::IsEnabled() || State().AlwaysShowFaults)) Emit(Log::Level::Error, "fault: ", what);
}

}  // namespace

void Fault(std::string_view what) {
  Count(what, true);
}

void Fault(const std::exception& error, std::string_view where) {
  const auto* damaged = dynamic_cast<const DamagedFile*>(&error);
  const std::string what = damaged != nullptr ? fmt::format("{} ({})", error.what(), damaged->Detail()) : error.what();
  // The host says why a damaged file stops the game, in one line.
  Count(where.empty() ? what : fmt::format("{}: {}", where, what), damaged == nullptr);
  // Comes after `Count`, so the fault is on record and the lock is free again before the game
  // stops.
  if (damaged != nullptr) App::Stop(error.what(), damaged->Detail());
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
