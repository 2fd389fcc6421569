#include "engine/store/store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/store/store_file.h"

namespace Pellmar::Engine::Store {
namespace {

namespace fs = std::filesystem;

constexpr const char* DatabaseName = "store.db";
constexpr const char* LockName = "store.lock";
constexpr const char* AsideSuffix = ".Unreadable";
/// Seconds of real time between two tries of a save that failed.
constexpr double RetryInterval = 5;

constexpr auto LockTryInterval = std::chrono::milliseconds(50);

[[noreturn]] void ThrowUnwritable(const fs::path& folder, std::string_view reason) {
  throw StoreError(CannotWriteTo(folder, reason));
}

/// Keeps other processes out of a folder. The system releases it even when we are killed.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& folder)
      : descriptor_(open((folder / LockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR)) {
    if (descriptor_ < 0 && (errno == EISDIR || errno == ELOOP)) {
      const char* const what = errno == EISDIR ? "folder" : "link";
      throw StoreError(
          fmt::format("The data folder {} holds a {} named {}, where the game keeps a file of its own. "
                      "Move that {} out of the way, and start again.",
                      folder.string(), what, LockName, what));
    }
    if (descriptor_ < 0) ThrowUnwritable(folder, std::strerror(errno));
    for (const auto until = std::chrono::steady_clock::now() + ClosingCopyWait;;) {
      if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
      if (std::chrono::steady_clock::now() >= until) break;
      std::this_thread::sleep_for(LockTryInterval);
    }
    close(descriptor_);
    throw StoreError(InUseByAnotherCopy(folder));
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() { close(descriptor_); }

 private:
  int descriptor_;
};

struct State {
  fs::path Folder;
  std::unique_ptr<FolderLock> Lock;
  std::unique_ptr<StoreFile> File;
  StoreEntries Entries;
  std::set<std::string> ChangedKeys;
  std::vector<std::string> SetAside;
  bool LastSaveFailed = false;
  double LastTry = 0;
};

State state;

const FrameHook SaveAfterQuit(Phase::Reset, [] { Save(); });
const FrameHook RetryFailedSave(Phase::Services, [] {
  if (state.LastSaveFailed && Clock::RealTime() - state.LastTry >= RetryInterval) Save();
});

void ReadDatabase(State& opening) {
  opening.File = std::make_unique<StoreFile>(opening.Folder / DatabaseName);
  opening.Entries = opening.File->ReadAll();
}

fs::path SetDatabaseAside(const fs::path& folder) {
  const fs::path database = folder / DatabaseName;
  fs::path aside;
  std::error_code error;
  int number = 0;
  do {
    aside = folder / fmt::format("store-damaged-{}.db", ++number);
  } while (fs::exists(aside, error));

  fs::rename(database, aside, error);
  // What is damaged may be the log alone.
  std::error_code missing;
  if (error && fs::exists(fs::symlink_status(database, missing))) ThrowUnwritable(folder, error.message());
  fs::rename(database.string() + "-wal", aside.string() + "-wal", error);  // There need not be a log.
  return aside;
}

template <class T>
T Get(std::string_view key, T fallback) {
  const auto entry = state.Entries.find(key);
  const T* value = entry == state.Entries.end() ? nullptr : std::get_if<T>(&entry->second);
  return value != nullptr ? *value : fallback;
}

void Set(std::string_view key, StoreValue value) {
  state.Entries.insert_or_assign(std::string(key), std::move(value));
  state.ChangedKeys.emplace(key);
}

}  // namespace

void Open(const std::string& data_folder) {
  Close();
  std::error_code error;
  fs::create_directories(data_folder, error);
  if (error) ThrowUnwritable(data_folder, error.message());

  State opening;
  opening.Folder = data_folder;
  opening.Lock = std::make_unique<FolderLock>(data_folder);
  try {
    ReadDatabase(opening);
  } catch (const StoreDamaged&) {
    opening.File.reset();
    const fs::path aside = SetDatabaseAside(data_folder);
    Log::Warning("The store was damaged; it is kept as {}.", aside.string());
    opening.SetAside.push_back(aside.string());
    ReadDatabase(opening);
  }
  state = std::move(opening);
}

void Close() {
  Save();
  state.File.reset();  // Before the lock goes.
  state = {};
}

bool HasKey(std::string_view key) {
  return state.Entries.contains(key);
}

std::string GetString(std::string_view key, std::string fallback) {
  return Get(key, std::move(fallback));
}

int GetInt(std::string_view key, int fallback) {
  return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
  return Get(key, fallback);
}

void SetString(std::string_view key, std::string value) {
  Set(key, std::move(value));
}

void SetInt(std::string_view key, int value) {
  Set(key, value);
}

void SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void DeleteKey(std::string_view key) {
  state.Entries.erase(*state.ChangedKeys.emplace(key).first);
}

void DeleteAll() {
  for (const auto& [key, value] : state.Entries) state.ChangedKeys.insert(key);
  state.Entries.clear();
}

std::string GetText(std::string_view key) {
  const auto entry = state.Entries.find(key);
  if (entry == state.Entries.end()) return {};
  return std::visit(
      [](const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
          return value;
        } else {
          return fmt::format("{}", value);
        }
      },
      entry->second);
}

std::string SetAside(std::string_view key, std::string text) {
  std::string aside = fmt::format("{}{}", key, AsideSuffix);
  for (int number = 2; HasKey(aside); ++number) aside = fmt::format("{}{}.{}", key, AsideSuffix, number);
  Log::Warning("The entry {} could not be read in full; it is kept as {}.", key, aside);
  SetString(aside, std::move(text));
  Save();
  state.SetAside.push_back(aside);
  return aside;
}

const std::vector<std::string>& SetAsideCopies() {
  return state.SetAside;
}

std::string Folder() {
  return state.Folder.string();
}

bool Save() {
  state.LastTry = Clock::RealTime();
  try {
    if (state.File && !state.ChangedKeys.empty()) state.File->Write(state.ChangedKeys, state.Entries);
  } catch (const StoreError& error) {
    if (!std::exchange(state.LastSaveFailed, true)) Fault(error.what());
    return false;
  }
  state.ChangedKeys.clear();
  state.LastSaveFailed = false;
  return true;
}

bool IsSaveFailing() {
  return state.LastSaveFailed;
}

}  // namespace Pellmar::Engine::Store
