#pragma once

#include <string>
#include <string_view>

/// The hosts and keys of outside services: "services.json" in the data folder, a flat object. Never log a value.
namespace Pellmar::Platform::ServiceSettings {

/// A text, or a whole number as its digits. Empty when the file or the key is missing, as it is when shipped.
std::string Get(std::string_view key);

}  // namespace Pellmar::Platform::ServiceSettings
