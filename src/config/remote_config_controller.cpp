/*
 * Fetches remote values from two providers and reads them by key. Both providers raise the static
 * `OnFetch` on success, so listeners need no instance to subscribe. Only the config service also
 * settles `Initialized`. The typed getters all go through `Value`, which picks the provider and
 * gives an empty string when that one is not set.
 */
#include "config/remote_config_controller.h"

#include "core/extensions/string_extensions.h"
#include "platform/remote_config_service.h"

namespace Pellmar {
namespace {

using Platform::RemoteFetch;

std::string_view OutcomeText(RemoteFetch::TaskOutcome outcome) {
  if (outcome == RemoteFetch::TaskOutcome::Canceled) return "Fetch canceled.";
  return outcome == RemoteFetch::TaskOutcome::Faulted ? "Fetch encountered an error." : "Fetch completed successfully!";
}

std::string StatusText(const RemoteFetch& fetch) {
  switch (fetch.Status) {
    case RemoteFetch::FetchStatus::Success:
      return fmt::format("Remote data loaded and ready (last fetch time {}).", fetch.Time);
    case RemoteFetch::FetchStatus::Pending:
      return "Latest Fetch call still pending.";
    case RemoteFetch::FetchStatus::Throttled:
      return fmt::format("Fetch throttled until {}", fetch.Time);
    default:
      return "Fetch failed for an unknown reason.";
  }
}

}  // namespace

PELLMAR_REGISTER(RemoteConfigController)

void RemoteConfigController::OnCreate() {
  Log("Waking up.");
  Base::OnCreate();
  Scenes::KeepAcrossLoads(GetNode());
}

void RemoteConfigController::Initialize() {
  using Platform::LocalRemoteConfigService;
  Initialize(std::make_shared<LocalRemoteConfigService>(), std::make_shared<LocalRemoteConfigService>());
}

void RemoteConfigController::Initialize(Provider config_service, Provider game_metrics) {
  config_service_ = std::move(config_service);
  game_metrics_ = std::move(game_metrics);
  // Both subscriptions come before the fetches, so that a provider that answers at once is still
  // heard.
  config_service_->OnFetched.Subscribe(this, &RemoteConfigController::FetchComplete);
  game_metrics_->OnFetched.Subscribe(this, &RemoteConfigController::OnFetchCompleted);
  config_service_->FetchAndActivate();
  game_metrics_->FetchAndActivate();
}

void RemoteConfigController::FetchComplete(const RemoteFetch& fetch) {
  Log(OutcomeText(fetch.Outcome));
  Log(StatusText(fetch));
  // `OnFetch` goes out before the flag is set, so during the first fetch its listeners still see
  // `Initialized()` as false. Listeners of `ConfigServiceInitialized` see it as true, even after a
  // failed fetch, when the values may not be fresh.
  OnFetchCompleted(fetch);
  initialized_ = true;
  ConfigServiceInitialized.Raise();
}

void RemoteConfigController::OnFetchCompleted(const RemoteFetch& fetch) {
  // A pending, throttled or failed fetch raises nothing, so listeners do not apply values again
  // without need.
  if (fetch.Status == RemoteFetch::FetchStatus::Success) OnFetch.Raise();
}

std::optional<std::string> RemoteConfigController::GetValueString(const std::string& key,
                                                                  RemoteConfigPlattform provider) const {
  const std::string value = Value(key, provider);
  Log("Remote got: " + value);
  return value.empty() ? std::nullopt : std::optional(value);
}

double RemoteConfigController::GetValueDouble(const std::string& key, RemoteConfigPlattform provider) const {
  // A missing or unreadable value gives the same 0 as a real one; `GetValueString` is the getter
  // that tells a missing value apart.
  return StringExtensions::TryParseDouble(Value(key, provider)).value_or(0);
}

int RemoteConfigController::GetValueInt(const std::string& key, RemoteConfigPlattform provider) const {
  return StringExtensions::TryParseInt(Value(key, provider)).value_or(0);
}

std::optional<std::string> RemoteConfigController::ReadJSONFile(const std::string& path) {
  if (const AssetFile* file = Assets::Find(path, ".json")) return file->Text();
  Log::Error("Could not load JSON file: {}", path);
  return std::nullopt;
}

// Before `Initialize` both providers are null, and the empty result becomes none or 0 in the
// getters.
std::string RemoteConfigController::Value(const std::string& key, RemoteConfigPlattform provider) const {
  Log("Remote getting " + key);
  if (provider == RemoteConfigPlattform::ConfigService && config_service_) return config_service_->Value(key);
  if (provider == RemoteConfigPlattform::GameMetrics && game_metrics_) return game_metrics_->Value(key);
  return {};
}

// Inside the class a plain `Log(...)` means this method. `Log::Info` still reaches the logger,
// because a name before `::` is looked up only among namespaces and types.
void RemoteConfigController::Log(std::string_view message) const {
  Log::Info("<{}>: {}", FullClassName(), message);
}

}  // namespace Pellmar
