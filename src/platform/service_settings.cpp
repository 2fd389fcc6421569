#include "platform/service_settings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/app.h"
#include "engine/core/data.h"

namespace Pellmar::Platform::ServiceSettings {

using Engine::Data;

std::string Get(std::string_view key) {
  if (Engine::App::DataFolder().empty()) return {};
  const std::ifstream file(std::filesystem::path(Engine::App::DataFolder()) / "services.json");
  if (!file) return {};
  std::ostringstream text;
  text << file.rdbuf();
  try {
    const Data settings = Data::ParseJson(text.str());
    const Data* value = settings.Find(key);
    if (value == nullptr || value->IsNull()) return {};
    return value->IsNumber() ? std::to_string(value->AsInt64()) : value->AsString();
  } catch (const Engine::DataError&) {
    // The parser's message quotes the file, which may hold secrets.
    Engine::Log::Error("services.json has no readable \"{}\".", key);
    return {};
  }
}

}  // namespace Pellmar::Platform::ServiceSettings
