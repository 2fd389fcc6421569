#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace Pellmar::Testing {

/// A program of the build's bin folder.
std::string ProgramPath(const std::string& name);

/// A child process whose input and output are lines. It is killed with this object if it still runs.
class Process {
 public:
  /// `environment` holds "NAME=value" entries to add. With `merge_errors`, standard error is read like the output.
  Process(std::vector<std::string> command, const std::vector<std::string>& environment, bool merge_errors = false);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  void WriteLine(const std::string& line) const;
  /// Nothing once the output has ended.
  std::optional<std::string> ReadLine() const;
  /// Closes its input and waits; the exit code, or 128 plus the signal that ended it.
  int Wait();
  void Signal(int signal) const;
  bool HasEnded() const { return exit_code_.has_value(); }

 private:
  pid_t id_ = 0;
  int socket_ = -1;
  std::FILE* output_ = nullptr;
  std::optional<int> exit_code_;
};

}  // namespace Pellmar::Testing
