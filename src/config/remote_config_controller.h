#pragma once

#include <optional>

#include "config/abstract_config.h"
#include "core/scene_singleton.h"

namespace Pellmar {

namespace Platform {
class IRemoteConfigService;
struct RemoteFetch;
}  // namespace Platform

/// The way to both providers of remote values. It lives from the splash scene to the end of the run.
class RemoteConfigController : public SceneSingleton<RemoteConfigController> {
  PELLMAR_CLASS(RemoteConfigController, SceneSingleton<RemoteConfigController>)

 public:
  using Provider = std::shared_ptr<Platform::IRemoteConfigService>;

  /// Fresh values are active.
  static inline Event<> OnFetch;
  /// A fetch of the config service is over, successful or not.
  Event<> ConfigServiceInitialized;
  /// The game-metrics provider reports through `OnFetch` alone; this is kept for a provider that reports readiness.
  Event<> GameMetricsInitialized;

  /// Starts a fetch from this machine's providers, or from the given ones.
  void Initialize();
  void Initialize(Provider config_service, Provider game_metrics);
  bool Initialized() const { return initialized_; }

  /// None when the value is empty.
  std::optional<std::string> GetValueString(const std::string& key, RemoteConfigPlattform provider) const;
  /// These give 0 for a value that is no such number.
  double GetValueDouble(const std::string& key, RemoteConfigPlattform provider) const;
  int GetValueInt(const std::string& key, RemoteConfigPlattform provider) const;

  /// The text of the ".json" asset at a resource path.
  static std::optional<std::string> ReadJSONFile(const std::string& path);

 private:
  void OnCreate() override;
  void FetchComplete(const Platform::RemoteFetch& fetch);
  void OnFetchCompleted(const Platform::RemoteFetch& fetch);
  std::string Value(const std::string& key, RemoteConfigPlattform provider) const;
  void Log(std::string_view message) const;

  Provider config_service_;
  Provider game_metrics_;
  bool initialized_ = false;
};

}  // namespace Pellmar
