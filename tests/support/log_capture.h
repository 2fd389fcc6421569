#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Pellmar::Testing {

/// Collects the log's lines of one level for as long as it lives.
class LogCapture {
 public:
  explicit LogCapture(Engine::Log::Level level = Engine::Log::Level::Error) {
    // A launch switches it off.
    Engine::Log::SetEnabled(true);
    Engine::Log::SetSink([this, level](Engine::Log::Level written, std::string_view line) {
      if (written == level) Lines.emplace_back(line);
    });
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { Engine::Log::SetSink({}); }

  std::vector<std::string> Lines;
};

}  // namespace Pellmar::Testing
