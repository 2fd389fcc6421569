#include "engine/store/store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/serial_worker.h"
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
/// Bytes.
constexpr std::size_t LongText = 4096;
/// Long texts replaced before a save, kept for the writer to let go of.
constexpr std::size_t MostDropped = 8;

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

/// Changed keys with the values they had when handed over; a key without a value is deleted.
struct Batch {
  std::set<std::string> Keys;
  StoreEntries Values;
};

/// What the commits found since the main thread last looked.
struct Outcome {
  std::set<std::string> FailedKeys;
  std::string Error;
};

struct State {
  fs::path Folder;
  std::unique_ptr<FolderLock> Lock;
  /// Used by one thread at a time: the writer, or the main thread once the writer is idle or while it waits for it.
  std::unique_ptr<StoreFile> File;
  std::unique_ptr<std::mutex> OutcomeMutex = std::make_unique<std::mutex>();
  Outcome Committed;
  /// Commits the changes handed over, in order, so that a frame never waits for the disk. It ends before what its
  /// commits use.
  std::unique_ptr<SerialWorker> Writer;
  StoreEntries Entries;
  std::set<std::string> ChangedKeys;
  /// Replaced long texts, for the next batch.
  std::vector<StoreValue> Dropped;
  std::vector<std::string> SetAside;
  bool LastSaveFailed = false;
  double LastTry = 0;
};

State state;

/// Hands the changes to the writer, as they are now: the store goes on changing while they are written.
void HandChanges() {
  if (state.ChangedKeys.empty()) return;
  Batch batch;
  for (const std::string& key : state.ChangedKeys) {
    const auto entry = state.Entries.find(key);
    if (entry != state.Entries.end()) batch.Values.emplace(entry->first, entry->second);
  }
  batch.Keys = std::exchange(state.ChangedKeys, {});
  state.Writer->Post([file = state.File.get(), &mutex = *state.OutcomeMutex, &outcome = state.Committed,
                      batch = std::move(batch), dropped = std::exchange(state.Dropped, {})]() mutable {
    try {
      file->Write(batch.Keys, batch.Values);
    } catch (const std::exception& error) {
      const std::scoped_lock lock(mutex);
      outcome.FailedKeys.merge(batch.Keys);
      if (outcome.Error.empty()) outcome.Error = error.what();
    }
  });
}

/// Takes what the commits found: the keys of a failed one are changed again, for a later save to write. False when one
/// failed.
bool TakeOutcome() {
  Outcome outcome;
  {
    const std::scoped_lock lock(*state.OutcomeMutex);
    outcome = std::exchange(state.Committed, {});
  }
  if (outcome.FailedKeys.empty()) return true;
  state.ChangedKeys.merge(outcome.FailedKeys);
  if (!std::exchange(state.LastSaveFailed, true)) Fault(outcome.Error);
  return false;
}

const FrameHook SaveAfterQuit(Phase::Reset, [] { Save(); });
const FrameHook RetryFailedSave(Phase::Services, [] {
  if (state.Writer) TakeOutcome();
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

std::string Get(std::string_view key, std::string fallback) {
  const StoreText text = Get<StoreText>(key, nullptr);
  return text != nullptr ? *text : fallback;
}

void Set(std::string_view key, StoreValue value) {
  state.ChangedKeys.emplace(key);
  const auto entry = state.Entries.find(key);
  if (entry == state.Entries.end()) {
    state.Entries.emplace(key, std::move(value));
    return;
  }
  std::swap(entry->second, value);
  // A long text that another thread made lives in that thread's memory, and giving it back from here costs a frame as
  // much as writing it: the writer lets go of it with the next save.
  const auto* old = std::get_if<StoreText>(&value);
  if (!state.Writer || old == nullptr || (*old)->size() < LongText) return;
  state.Dropped.push_back(std::move(value));
  if (state.Dropped.size() > MostDropped) state.Writer->Post([dropped = std::exchange(state.Dropped, {})] {});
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
  state.Writer = std::make_unique<SerialWorker>();
}

void Close() {
  Save();
  state.Writer.reset();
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
  Set(key, std::make_shared<const std::string>(std::move(value)));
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
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, StoreText>) {
          return *value;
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

void StartSave() {
  state.LastTry = Clock::RealTime();
  if (!state.Writer) {
    state.ChangedKeys.clear();
    return;
  }
  HandChanges();
}

void FinishSaves() {
  if (!state.Writer) return;
  state.Writer->WaitForAll();
  TakeOutcome();
}

bool Save() {
  state.LastTry = Clock::RealTime();
  FinishSaves();
  try {
    // On this thread, which waits for it anyway: the writer is idle until another change is handed over.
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
