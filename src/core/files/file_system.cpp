/*
 * Wraps std::filesystem for files and folders, and generates a header of key constants through the
 * same write routine. Queries and TryWriteFile take error codes and answer false, while creating
 * and deleting throw. Writing goes to a neighbouring ".partial" file that is renamed over the
 * target only once complete.
 */
#include "core/files/file_system.h"

#include <filesystem>
#include <fstream>

#include "core/extensions/string_extensions.h"
#include "engine/core/plain_file.h"

namespace CorvaneFramework::Core::Utils {
namespace {

namespace fs = std::filesystem;

void DeleteCompanion(const std::string& path) {
  // Removing a path that does not exist is no error, so a missing companion goes unnoticed.
  fs::remove(path + ".meta");
}

}  // namespace

bool FileSystem::IsDirectoryExists(const std::string& path, const std::string& folder_name) {
  std::error_code ignored;
  return fs::is_directory(fs::path(path) / folder_name, ignored);
}

bool FileSystem::IsFileExists(const std::string& path, const std::string& filename) {
  std::error_code ignored;
  return fs::is_regular_file(fs::path(path) / filename, ignored);
}

FileSystemCheckAndCreateResponse FileSystem::CheckAndCreateDirectory(const std::string& path,
                                                                     const std::string& folder_name) {
  const fs::path folder = fs::path(path) / folder_name;
  // An existing folder makes create_directories return false without throwing, which is what
  // IsCreated reports.
  return {fs::create_directories(folder), folder};
}

FileSystemCheckAndCreateResponse FileSystem::CheckAndCreateFile(const std::string& path, const std::string& filename) {
  const std::string file = fs::path(path) / filename;
  if (IsFileExists(path, filename)) return {false, file};
  if (!TryWriteFile(file, "")) throw std::runtime_error("Cannot create " + file);
  return {true, file};
}

void FileSystem::DeleteDirectory(const std::string& path, bool is_delete_folder) {
  // The entries are gathered before the first removal, because changing a folder while iterating
  // over it leaves unspecified which entries turn up.
  for (const fs::path& entry : std::vector<fs::path>(fs::directory_iterator(path), {})) fs::remove_all(entry);
  if (is_delete_folder) fs::remove(path);
  DeleteCompanion(path);
}

void FileSystem::DeleteFile(const std::string& path) {
  fs::remove(path);
  DeleteCompanion(path);
}

bool FileSystem::IsPlainFileName(std::string_view name) {
  // The length is spelled out because the set ends in a null character, at which a plain literal
  // would be cut off.
  constexpr std::string_view Forbidden("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(Forbidden) == std::string_view::npos;
}

std::optional<std::string> FileSystem::TryReadFile(const std::string& path) {
  return Pellmar::Engine::ReadPlainFile(path);
}

bool FileSystem::TryWriteFile(const std::string& path, std::string_view contents) {
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  const std::string partial = path + ".partial";
  // Whatever lies there is left over from an earlier try, and a pipe or a device in its place would not take a file.
  fs::remove(partial, error);
  std::ofstream file(partial, std::ios::binary);
  file << contents;
  // Closing flushes what is still buffered, so a full disk shows up in the stream's state before
  // the rename is decided.
  file.close();
  if (file) fs::rename(partial, path, error);
  const bool written = file && !error;
  if (!written) fs::remove(partial, error);
  return written;
}

bool KeysClassCreator::CreateKeysClass(const std::string& folder_path, const std::string& name_space,
                                       const std::string& class_name, const std::vector<std::string>& keys) {
  std::string constants;
  std::string all_keys;
  for (const std::string& key : keys) {
    const std::string name = StringExtensions::ToUpper(key);
    // The JSON form brings its own quotes and escapes, so a key "coins" becomes COINS = "coins".
    constants += fmt::format("  static constexpr const char* {} = {};\n", name, Data(key).ToJson());
    all_keys += fmt::format("      \"{}\",\n", name);
  }
  // Doubled braces are format escapes that come out single; the numbered ones are filled from the
  // arguments below, {0} and {1} more than once.
  constexpr std::string_view Header = R"(#pragma once

#include <array>

namespace {0} {{

struct {1} {{
  {1}() = delete;

{2}
  static constexpr std::array<const char*, {3}> AllKeys = {{
{4}  }};
}};

}}  // namespace {0}
)";
  return FileSystem::TryWriteFile(fs::path(folder_path) / (class_name + ".h"),
                                  fmt::format(Header, name_space, class_name, constants, keys.size(), all_keys));
}

}  // namespace CorvaneFramework::Core::Utils
