#include "config/abstract_config.h"

namespace Pellmar {

PELLMAR_REGISTER(AbstractConfig)
PELLMAR_ASSET_KIND(AbstractConfig)

std::shared_ptr<AbstractConfig> AbstractConfig::Load(const AssetFile& file) {
  Data data = file.Yaml();
  if (data.IsNull()) data = Data::Map().At(data);
  if (data.IsMap() && data.Find("type") == nullptr) data.Set("type", Data(file.Name()).At(data));

  auto config = data.As<std::shared_ptr<AbstractConfig>>();
  if (config->_ConfigID.empty()) config->_ConfigID = config->ClassName();
  return config;
}

void AbstractConfig::ApplyJson(const std::string& json) {
  if (json.empty()) return;
  const Data values = Data::ParseJson(json);
  if (!values.IsMap()) values.Fail(fmt::format("The remote value of {} is no JSON object.", _ConfigID));
  ReadData<Object>(values, *this, {.Lenient = true});
  OnChanged.Raise(this);
}

void AbstractConfig::Log(std::string_view message) const {
  Log::Info("<{}>: {}", FullClassName(), message);
}

}  // namespace Pellmar
