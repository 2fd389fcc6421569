/*
 * Reads key and value pairs from a JSON file each time a fetch is asked for, and serves them as
 * text. The file is read on the next frame, and the event follows with the outcome.
 */
#include "platform/remote_config_service.h"

#include "engine/core/plain_file.h"
#include "engine/time/wall_clock.h"

namespace Pellmar::Platform {

void LocalRemoteConfigService::FetchAndActivate() {
  Routines::Start(Routines::After(NextFrame(), [this] { OnFetched.Raise(ReadValues()); }), this);
}

std::string LocalRemoteConfigService::Value(const std::string& key) const {
  const Data* value = values_.Find(key);
  if (value == nullptr || value->IsNull()) return {};
  // A string is given without its JSON quotes; the number 5 becomes "5".
  return value->IsString() ? value->AsString() : value->ToJson();
}

RemoteFetch LocalRemoteConfigService::ReadValues() {
  const std::string path = App::DataFolder() + "/remote-config.json";
  const std::optional<std::string> text = ReadPlainFile(path);
  try {
    // A missing file counts as a successful fetch of no values.
    Data values = text ? Data::ParseJson(*text) : Data::Map();
    if (!values.IsMap()) values.Fail("expected an object of key and value");
    // Replaced only after the checks, so a failed fetch keeps the earlier values.
    values_ = std::move(values);
    return {.Time = WallClock::UtcNow()};
  } catch (const std::exception& error) {
    Log::Warning("{}: {}", path, error.what());
    return {.Outcome = RemoteFetch::TaskOutcome::Faulted, .Status = RemoteFetch::FetchStatus::Failed};
  }
}

}  // namespace Pellmar::Platform
