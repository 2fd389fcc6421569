#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/analytics/event_table.h"

namespace Pellmar::Platform {

/// "analytics/<name>.jsonl" in the data folder: one JSON object a line. Past its cap it drops its older half, and a
/// line that cannot be written is lost without a word.
class EventFile {
 public:
  static constexpr std::uintmax_t DefaultCap = std::uintmax_t{512} * 1024;

  explicit EventFile(std::string_view name, std::uintmax_t cap = DefaultCap);

  /// Writes "time", "type", the fields, and "params" when there are any.
  void Append(std::string_view type, const EventTable& fields = {}, const EventTable& parameters = {}) const;

 private:
  void DropOlderHalf() const;

  std::filesystem::path path_;
  std::uintmax_t cap_;
};

}  // namespace Pellmar::Platform
