#pragma once

#include <optional>

#include "core/namespaces.h"

namespace CorvaneFramework::Core::Utils {

struct FileSystemCheckAndCreateResponse {
  /// False when it was there already.
  bool IsCreated = false;
  std::string Path;
};

/// Files outside the assets. Creating and deleting throw std::runtime_error when the system refuses.
namespace FileSystem {

bool IsDirectoryExists(const std::string& path, const std::string& folder_name);
bool IsFileExists(const std::string& path, const std::string& filename);
FileSystemCheckAndCreateResponse CheckAndCreateDirectory(const std::string& path, const std::string& folder_name);
FileSystemCheckAndCreateResponse CheckAndCreateFile(const std::string& path, const std::string& filename);

/// Both also delete the companion file, whose name ends in ".meta".
void DeleteDirectory(const std::string& path, bool is_delete_folder);
void DeleteFile(const std::string& path);

/// Whether a name from outside stays inside the folder it is joined to.
bool IsPlainFileName(std::string_view name);
/// None for anything but a regular file of a sane size; see `ReadPlainFile`.
std::optional<std::string> TryReadFile(const std::string& path);
/// Creates the folders on the way, and replaces the file whole or not at all.
bool TryWriteFile(const std::string& path, std::string_view contents);

}  // namespace FileSystem

namespace KeysClassCreator {

/// Writes "<class_name>.h", which declares an upper-case constant for each key, and `AllKeys`.
bool CreateKeysClass(const std::string& folder_path, const std::string& name_space, const std::string& class_name,
                     const std::vector<std::string>& keys);

}  // namespace KeysClassCreator
}  // namespace CorvaneFramework::Core::Utils
