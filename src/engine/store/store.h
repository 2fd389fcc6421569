#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

/// The value of any kind as text, empty when missing: what a reader of text gets where a number was stored.
std::string GetText(std::string_view key);

/// Keeps a text that could not be read under a key of its own beside `key`: "key.Unreadable", then
/// "key.Unreadable.2" and so on, so that no earlier copy is written over. Saves, and gives the key taken.
std::string SetAside(std::string_view key, std::string text);
/// What was set aside since the folder was opened, for telling the player: a damaged file's path, or store keys.
const std::vector<std::string>& SetAsideCopies();
/// The open data folder; empty while working in memory.
std::string Folder();

/// Writes the changes, after every save started before, and returns once they are on disk. A failure (a full disk) is
/// a fault and gives false; the changes wait for the next `Save`, which is also tried every few seconds of real time
/// while they wait.
bool Save();
/// Hands the changes to the store's own thread and returns at once; they are written in order with those of every
/// other save. A failure is taken as `Save`'s, at the next frame or the next `Save`.
void StartSave();
/// Returns once every save started is on disk: it waits for the commit under way, and makes those not yet begun itself,
/// in order, rather than wait for the store's thread to get a core.
void FinishSaves();
/// Whether the last `Save` failed and changes are waiting.
bool IsSaveFailing();

}  // namespace Store
}  // namespace Pellmar::Engine
