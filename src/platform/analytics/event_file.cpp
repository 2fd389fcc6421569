#include "platform/analytics/event_file.h"

#include <fstream>

#include "engine/core/app.h"
#include "engine/core/codec.h"
#include "engine/core/plain_file.h"
#include "engine/time/wall_clock.h"

namespace Pellmar::Platform {
namespace {

using Engine::Data;

struct JsonForm {
  Data operator()(Engine::DateTime time) const { return time.ToString("yyyy-MM-ddTHH:mm:ss"); }
  Data operator()(const EventCounts& counts) const { return Engine::ToData(counts); }
  Data operator()(const auto& plain) const { return plain; }
};

Data WithPairs(Data object, const EventTable& table) {
  for (const auto& [key, value] : table) object.Set(key, std::visit(JsonForm(), value));
  return object;
}

}  // namespace

EventFile::EventFile(std::string_view name, std::uintmax_t cap) : cap_(cap) {
  if (Engine::App::DataFolder().empty()) return;
  path_ = std::filesystem::path(Engine::App::DataFolder()) / "analytics" / fmt::format("{}.jsonl", name);
  std::error_code ignored;
  std::filesystem::create_directories(path_.parent_path(), ignored);
}

void EventFile::Append(std::string_view type, const EventTable& fields, const EventTable& parameters) const {
  if (path_.empty()) return;
  const std::string now = Engine::WallClock::UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ");
  Data record = WithPairs(Data::Map({{"time", now}, {"type", type}}), fields);
  if (!parameters.empty()) record.Set("params", WithPairs(Data::Map(), parameters));
  const std::string line = record.ToJson() + '\n';

  std::error_code error;
  // A pipe would hold the game until something reads it, a device would take the lines for nothing, and a link, of
  // the file or of its folder, would have a file anywhere grown and cut.
  const std::filesystem::file_status status = std::filesystem::symlink_status(path_, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return;
  if (!std::filesystem::is_directory(std::filesystem::symlink_status(path_.parent_path(), error))) return;
  const std::uintmax_t found_size = std::filesystem::file_size(path_, error);
  const std::uintmax_t size = error ? 0 : found_size;
  std::ofstream file(path_, std::ios::app | std::ios::binary);
  file << line;
  file.close();
  if (file.fail()) {
    // Half a line would spoil the next one too.
    std::filesystem::resize_file(path_, size, error);
  } else if (size + line.size() > cap_) {
    DropOlderHalf();
  }
}

void EventFile::DropOlderHalf() const {
  // A file grown past any cap of ours is dropped whole rather than read.
  const std::string text = Engine::ReadPlainFile(path_).value_or("");
  const size_t cut = text.find('\n', text.size() - std::min<size_t>(text.size(), cap_ / 2));
  std::ofstream(path_, std::ios::binary) << (cut == std::string::npos ? "" : text.substr(cut + 1));
}

}  // namespace Pellmar::Platform
