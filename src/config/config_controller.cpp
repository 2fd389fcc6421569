/*
 * Decides which config asset answers for each class and keeps remote values up to date. `Init`
 * loads the assets, applies the remote values and fills `configMap`, from which lookups are then
 * served. Later fetches start `Refresh`, which changes the same objects in place, so references to
 * them stay valid.
 */
#include "config/config_controller.h"

#include "config/remote_config_controller.h"
#include "core/coroutine_manager.h"
#include "core/extensions/debug_extensions.h"

namespace Pellmar {

PELLMAR_REGISTER(ConfigController)

void ConfigController::Init() {
  RemoteConfigController::OnFetch.Subscribe(this, &ConfigController::OnRemoteChanged);
  for (const auto& config : Configs()) {
    TryApplyRemote(*config);
    AbstractConfig*& served = configMap[typeid(*config)];
    // The first asset that is no placeholder wins: of a placeholder, A and B, in that order, A is
    // served. The map holds bare pointers, which `configs` keeps alive.
    if (served != nullptr && !served->IsPlaceholder()) continue;
    served = config.get();
    Log::Info("{}: {}", config->ConfigID(), DebugExtensions::FlagText(config->IsPlaceholder()));
  }
  Log::Info("");
  initialized_ = true;
}

std::vector<Ref<AbstractConfig>> ConfigController::GetAllConfigs() const {
  std::vector<Ref<AbstractConfig>> served;
  for (const auto& config : configs) {
    // The flag is tested first, since `FindServed` would log an error for each config while the
    // map is still empty.
    if (initialized_ && FindServed(typeid(*config)) == config.get()) served.emplace_back(config.get());
  }
  return served;
}

const std::vector<std::shared_ptr<AbstractConfig>>& ConfigController::Configs() {
  if (configs.empty()) configs = Assets::LoadAll<AbstractConfig>(CONFIG_FOLDER_PATH);
  return configs;
}

AbstractConfig* ConfigController::FindFirst(bool (*accepts)(AbstractConfig&)) {
  for (const auto& config : Configs()) {
    if (accepts(*config)) return config.get();
  }
  return nullptr;
}

AbstractConfig* ConfigController::FindServed(const std::type_info& type) const {
  const auto served = configMap.find(type);
  if (served != configMap.end()) return served->second;
  Log::Error("Config of type: {} not found.", SimpleNameOf(type));
  return nullptr;
}

void ConfigController::TryApplyRemote(AbstractConfig& config) {
  if (!config.IsRemote()) return;
  const auto json = RemoteConfigController::Instance()->GetValueString(config.ConfigID(), config.RemoteConfigPlattform);
  try {
    // Without a remote value the config stays as it is. JSON that cannot be used costs a warning,
    // and the other configs still get their turn.
    if (json) config.ApplyJson(*json);
  } catch (const DataError& error) {
    Log::Warning(error.what());
  }
}

void ConfigController::OnRemoteChanged() {
  CoroutineManager::StartCoroutine(Refresh(), this);
}

// Waiting a frame after each config spreads the work out. The event is raised for configs without
// remote values too.
Routine ConfigController::Refresh() {
  for (const auto& config : configs) {
    TryApplyRemote(*config);
    OnRemoteConfigApplied.Raise(config.get());
    co_await NextFrame();
  }
}

}  // namespace Pellmar
