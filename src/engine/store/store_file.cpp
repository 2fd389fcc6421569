#include "engine/store/store_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace Pellmar::Engine {

std::string InUseByAnotherCopy(const std::filesystem::path& folder) {
  return fmt::format("The data folder {} is in use by another copy of the game. Close that copy, and start again.",
                     folder.string());
}

std::string CannotWriteTo(const std::filesystem::path& folder, std::string_view reason) {
  return fmt::format(
      "The game cannot write to its data folder {} ({}). Make the folder writable, or name another one "
      "with --data-dir.",
      folder.string(), reason);
}

class StoreFile::Statement {
 public:
  Statement(const StoreFile& file, const char* sql) : file_(file) {
    file_.Check(sqlite3_prepare_v2(file_.database_.get(), sql, -1, &handle_, nullptr));
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(handle_); }

  void Bind(int index, int value) { file_.Check(sqlite3_bind_int(handle_, index, value)); }
  void Bind(int index, float value) { file_.Check(sqlite3_bind_double(handle_, index, value)); }
  void Bind(int index, const std::string& value) {
    file_.Check(sqlite3_bind_text64(handle_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
  }
  void Bind(int index, const StoreText& value) { Bind(index, *value); }

  /// True while there is a row to read.
  bool Step() { return file_.Check(sqlite3_step(handle_)) == SQLITE_ROW; }

  std::string Text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle_, column));
    return {bytes, bytes + sqlite3_column_bytes(handle_, column)};
  }

  StoreValue Value(int column) const {
    const int type = sqlite3_column_type(handle_, column);
    if (type == SQLITE_INTEGER) return sqlite3_column_int(handle_, column);
    if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(handle_, column));
    return std::make_shared<const std::string>(Text(column));
  }

 private:
  const StoreFile& file_;
  sqlite3_stmt* handle_ = nullptr;
};

StoreFile::StoreFile(std::filesystem::path path) : path_(std::move(path)), database_(nullptr, sqlite3_close) {
  // A pipe in the place of the database or its log would hold the launch for good, a device would swallow the save,
  // and a link would have it written over a file anywhere.
  for (const std::filesystem::path& file : {path_, std::filesystem::path(path_.string() + "-wal")}) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
      throw StoreDamaged(fmt::format("{} is no regular file", file.string()));
  }
  sqlite3* database = nullptr;
  const int result = sqlite3_open_v2(path_.c_str(), &database,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  database_.reset(database);
  Check(result);
  if (sqlite3_db_readonly(database, "main") == 1) Check(SQLITE_READONLY);
  // Another copy that still has the file is closing, or keeps it for good.
  sqlite3_busy_timeout(database, static_cast<int>(ClosingCopyWait.count()));
  // The folder is ours alone, so the log needs no shared-memory index.
  Execute("PRAGMA locking_mode = EXCLUSIVE");
  if (!IsSound()) Check(SQLITE_CORRUPT);
  // Before anything is written, even the journal's mode in the file's header.
  if (!HasOurLayout()) {
    throw StoreError(
        fmt::format("The save in {} was written by another version of the game and cannot be read. It "
                    "is left as it was.",
                    path_.parent_path().string()));
  }
  // At NORMAL a commit outlives a killed process and does not stall the frame on the disk.
  Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  Execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value)");
  // The file is ours now; a save never waits.
  sqlite3_busy_timeout(database, 0);
}

bool StoreFile::IsSound() const {
  try {
    // The whole check, which a file this small allows: the quick one passes an index that disagrees with its table,
    // and every write would then fail.
    Statement check(*this, "PRAGMA integrity_check(1)");
    return check.Step() && check.Text(0) == "ok";
  } catch (const StoreDamaged&) {
    throw;
  } catch (const StoreError&) {
    // So fails a header that names a schema format unknown to the library: damage too, unlike a failing disk.
    if (sqlite3_errcode(database_.get()) != SQLITE_ERROR) throw;
    return false;
  }
}

bool StoreFile::HasOurLayout() const {
  Statement version(*this, "PRAGMA user_version");
  if (!version.Step() || version.Value(0) != StoreValue(LayoutVersion)) return false;
  // A new file has no table yet. The database's own tables and the index of the key may stand beside ours.
  Statement objects(*this, "SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
  while (objects.Step()) {
    if (objects.Text(0) != "table" || objects.Text(1) != "entries") return false;
  }
  Statement columns(*this, "SELECT name FROM pragma_table_info('entries')");
  for (const char* name : {"key", "value"}) {
    if (!columns.Step()) return name == std::string_view("key");
    if (columns.Text(0) != name) return false;
  }
  return !columns.Step();
}

StoreEntries StoreFile::ReadAll() {
  StoreEntries entries;
  Statement rows(*this, "SELECT key, value FROM entries");
  while (rows.Step()) entries.emplace(rows.Text(0), rows.Value(1));
  return entries;
}

void StoreFile::Write(const std::set<std::string>& keys, const StoreEntries& entries) {
  try {
    Execute("BEGIN");
    for (const std::string& key : keys) WriteEntry(key, entries);
    Execute("COMMIT");
  } catch (const StoreError&) {
    // Some failures have rolled back already, so this one's result says nothing.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void StoreFile::WriteEntry(const std::string& key, const StoreEntries& entries) {
  const auto entry = entries.find(key);
  const bool present = entry != entries.end();
  Statement statement(*this, present ? "REPLACE INTO entries VALUES (?, ?)" : "DELETE FROM entries WHERE key = ?");
  statement.Bind(1, key);
  if (present) std::visit([&statement](const auto& value) { statement.Bind(2, value); }, entry->second);
  statement.Step();
}

void StoreFile::Execute(const char* sql) {
  Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

int StoreFile::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  const std::filesystem::path folder = path_.parent_path();
  if (result == SQLITE_BUSY || result == SQLITE_LOCKED) throw StoreError(InUseByAnotherCopy(folder));
  if (result == SQLITE_READONLY || result == SQLITE_PERM || result == SQLITE_CANTOPEN)
    throw StoreError(CannotWriteTo(folder, "it or its save is read-only"));
  const std::string message = fmt::format("Cannot write {}: {}", path_.string(), sqlite3_errstr(result));
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw StoreDamaged(message);
  throw StoreError(message);
}

}  // namespace Pellmar::Engine
