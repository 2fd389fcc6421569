#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Writes a header of sound keys, "<class_name>.h" in a folder. For development; the game does not call it.
namespace CorvaneGames::Sound::AudioConstsCreator {

void CreateKeysClass(const std::filesystem::path& folder, const std::string& name_space, const std::string& class_name,
                     const std::vector<std::string>& keys);
/// Adds the keys that the file lacks. Throws `std::runtime_error` when there is no such file or class.
void AppendKeysToClass(const std::filesystem::path& folder, const std::string& class_name,
                       const std::vector<std::string>& keys);

}  // namespace CorvaneGames::Sound::AudioConstsCreator
