#pragma once

#include <typeindex>
#include <unordered_map>

#include "config/abstract_config.h"
#include "core/scene_singleton.h"

namespace Pellmar {

/// Loads the config assets, gives them their remote values and serves one of each class.
class ConfigController : public SceneSingleton<ConfigController> {
  PELLMAR_CLASS(ConfigController, SceneSingleton<ConfigController>)

 public:
  static constexpr std::string_view CONFIG_FOLDER_PATH = "Configs";

  /// Raised for every asset, one a frame, when fresh remote values arrive after `Init`.
  Event<Ref<AbstractConfig>> OnRemoteConfigApplied;

  void Init();
  bool Initialized() const { return initialized_; }

  /// Empty when there is none. Before `Init` it is the folder's first asset of the class, as authored.
  template <class T>
  Ref<T> GetConfig() {
    const auto accepts = [](AbstractConfig& config) { return dynamic_cast<T*>(&config) != nullptr; };
    return static_cast<T*>(initialized_ ? FindServed(typeid(T)) : FindFirst(accepts));
  }
  std::vector<Ref<AbstractConfig>> GetAllConfigs() const;

 private:
  const std::vector<std::shared_ptr<AbstractConfig>>& Configs();
  AbstractConfig* FindFirst(bool (*accepts)(AbstractConfig&));
  AbstractConfig* FindServed(const std::type_info& type) const;
  static void TryApplyRemote(AbstractConfig& config);
  void OnRemoteChanged();
  Routine Refresh();

  std::vector<std::shared_ptr<AbstractConfig>> configs;
  std::unordered_map<std::type_index, AbstractConfig*> configMap;
  bool initialized_ = false;
};

/// The config of class T, cheap enough to ask for at every use. Throws when there is none.
template <class T>
T& Config() {
  return *ConfigController::Instance()->GetConfig<T>();
}

}  // namespace Pellmar
