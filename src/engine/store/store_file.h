#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/store/store.h"

struct sqlite3;

namespace Pellmar::Engine {

/// A text is shared, never changed: a save hands it to the writer's thread without a copy.
using StoreText = std::shared_ptr<const std::string>;
using StoreValue = std::variant<int, float, StoreText>;
using StoreEntries = std::map<std::string, StoreValue, std::less<>>;

/// The file is there but is not a sound database.
class StoreDamaged : public StoreError {
 public:
  using StoreError::StoreError;
};

/// How long the folder and the file are waited for: long enough for a copy that was just closed to let go of them.
inline constexpr std::chrono::milliseconds ClosingCopyWait(3'000);

/// The sentences for the player when the data folder cannot be used.
std::string InUseByAnotherCopy(const std::filesystem::path& folder);
std::string CannotWriteTo(const std::filesystem::path& folder, std::string_view reason);

/// The database file behind `Store`. Every failure is a `StoreError`.
class StoreFile {
 public:
  explicit StoreFile(std::filesystem::path path);

  StoreEntries ReadAll();
  /// Stores the given keys in one transaction, and removes those of them that `entries` does not hold.
  void Write(const std::set<std::string>& keys, const StoreEntries& entries);

 private:
  class Statement;

  /// Raised by a game that lays out its file otherwise; a store of any other number, or with tables of its own, is a
  /// later game's and is left alone.
  static constexpr int LayoutVersion = 0;

  /// Statements are done with on return, since the journal's mode cannot change while one reads.
  bool IsSound() const;
  /// Whether the file is new or holds only what this game writes.
  bool HasOurLayout() const;
  void Execute(const char* sql);
  void WriteEntry(const std::string& key, const StoreEntries& entries);
  int Check(int result) const;

  std::filesystem::path path_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace Pellmar::Engine
