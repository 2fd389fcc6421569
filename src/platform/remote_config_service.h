#pragma once

#include <optional>

#include "engine/core.h"
#include "engine/time/date_time.h"

namespace Pellmar::Platform {

using namespace Engine;

struct RemoteFetch {
  enum class TaskOutcome { Completed, Canceled, Faulted };
  enum class FetchStatus { Success, Pending, Throttled, Failed };

  TaskOutcome Outcome = TaskOutcome::Completed;
  FetchStatus Status = FetchStatus::Success;
  /// When the values were fetched, or when throttling ends.
  DateTime Time{};
};

/// A provider of one text for each key, which can differ from launch to launch.
class IRemoteConfigService : public Object {
 public:
  /// Raised on a later frame for each fetch; after a success the fresh values are active.
  Event<RemoteFetch> OnFetched;

  virtual void FetchAndActivate() = 0;
  /// Empty for an unknown key, and until a fetch has succeeded.
  virtual std::string Value(const std::string& key) const = 0;
};

/// Serves "remote-config.json" of the data folder: an object of key and value. A value that is no string is served
/// as its JSON text, so a config's overrides can be written in place.
class LocalRemoteConfigService : public IRemoteConfigService {
 public:
  void FetchAndActivate() override;
  std::string Value(const std::string& key) const override;

 private:
  RemoteFetch ReadValues();

  Data values_;
};

}  // namespace Pellmar::Platform
