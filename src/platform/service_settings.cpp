/*
 * Looks up one setting in a JSON file, which is read anew on each call, so an edit shows at the
 * next one.
 */
#include "platform/service_settings.h"

#include <filesystem>

#include "engine/core/app.h"
#include "engine/core/data.h"
#include "engine/core/plain_file.h"

namespace Pellmar::Platform::ServiceSettings {

using Engine::Data;

std::string Get(std::string_view key) {
  // With an empty folder the path would be a bare "services.json", sought in the working
  // directory.
  if (Engine::App::DataFolder().empty()) return {};
  const std::optional<std::string> text =
      Engine::ReadPlainFile(std::filesystem::path(Engine::App::DataFolder()) / "services.json");
  if (!text) return {};
  try {
    const Data settings = Data::ParseJson(*text);
    const Data* value = settings.Find(key);
    if (value == nullptr || value->IsNull()) return {};
    // A number such as 8080 comes back as "8080".
    return value->IsNumber() ? std::to_string(value->AsInt64()) : value->AsString();
  } catch (const Engine::DataError&) {
    // The parser's message quotes the file, which may hold secrets.
    Engine::Log::Error("services.json has no readable \"{}\".", key);
    return {};
  }
}

}  // namespace Pellmar::Platform::ServiceSettings
