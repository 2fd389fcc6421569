#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Pellmar::Engine {

/// The most that a file of the data folder may hold, far above any that the game writes itself.
constexpr std::size_t MostPlainFileBytes = std::size_t{16} << 20;

/// The bytes of a regular file of at most `most_bytes`. Anything else (missing, a link, a pipe, a device, a folder, or
/// a file that has grown too large) gives none with a warning, and is never waited on or read beyond the cap. For every
/// file that comes from outside the game's own assets.
std::optional<std::string> ReadPlainFile(const std::filesystem::path& path,
                                         std::size_t most_bytes = MostPlainFileBytes);

}  // namespace Pellmar::Engine
