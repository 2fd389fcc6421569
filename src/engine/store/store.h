#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Pellmar::Engine {

/// Why the data folder cannot be used, in one line for the player.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The key-value store in the data folder. Changes are seen at once and reach the disk, all or none, with `Save`
/// or when the game quits. While no folder is open it works in memory only.
namespace Store {

/// Creates the folder if need be, locks it and reads the store; a damaged file is set aside and the store starts
/// empty. Throws `StoreError` when the folder cannot be written or another process is using it.
void Open(const std::string& data_folder);
/// Saves, releases the folder and forgets every entry.
void Close();

bool HasKey(std::string_view key);
/// A missing key, or one that holds another kind of value, gives the fallback.
std::string GetString(std::string_view key, std::string fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the changes. A failure (a full disk) is a fault and gives false; the changes wait for the next `Save`.
bool Save();

}  // namespace Store
}  // namespace Pellmar::Engine
