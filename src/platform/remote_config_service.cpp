#include "platform/remote_config_service.h"

#include <fstream>
#include <iterator>

#include "engine/time/wall_clock.h"

namespace Pellmar::Platform {

void LocalRemoteConfigService::FetchAndActivate() {
  Routines::Start(Routines::After(NextFrame(), [this] { OnFetched.Raise(ReadValues()); }), this);
}

std::string LocalRemoteConfigService::Value(const std::string& key) const {
  const Data* value = values_.Find(key);
  if (value == nullptr || value->IsNull()) return {};
  return value->IsString() ? value->AsString() : value->ToJson();
}

RemoteFetch LocalRemoteConfigService::ReadValues() {
  const std::string path = App::DataFolder() + "/remote-config.json";
  std::ifstream file(path);
  try {
    Data values = file ? Data::ParseJson(std::string(std::istreambuf_iterator<char>(file), {})) : Data::Map();
    if (!values.IsMap()) values.Fail("expected an object of key and value");
    values_ = std::move(values);
    return {.Time = WallClock::UtcNow()};
  } catch (const std::exception& error) {
    Log::Warning("{}: {}", path, error.what());
    return {.Outcome = RemoteFetch::TaskOutcome::Faulted, .Status = RemoteFetch::FetchStatus::Failed};
  }
}

}  // namespace Pellmar::Platform
