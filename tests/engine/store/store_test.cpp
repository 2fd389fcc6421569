/*
 * Checks that the store keeps its values through restarts, kills, damaged files, full disks and
 * rival processes. A test sets values, opens the same folder again as a restart would, and reads
 * them back. To create trouble it goes behind the store's back, editing the file's bytes, using
 * SQLite directly, taking the lock itself or limiting file sizes. Such work on the database is
 * done while the store is closed, since an open one holds the lock and may have changes in its
 * log.
 */
#include "engine/store/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class StoreTest : public EngineTest {
 protected:
  // Opening again also keeps what was changed since the last Save, as the key deleted after it in
  // the first test shows.
  void Open() { Store::Open(DataFolder().Path()); }
};

/// While it lives, no file can grow past 64 KB.
class FullDisk {
 public:
  FullDisk() {
    // A write past the limit raises this signal, which by default ends the process. Ignored, it
    // lets the write fail with an error that the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit is lowered. The hard one stays, because an ordinary process could not
    // raise it again and the destructor could not restore the old state.
    const rlimit limit{65'536, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

TEST_F(StoreTest, ValuesKeepTheirKindAcrossARestart) {
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  // The last byte is not valid UTF-8 either.
  const std::string bytes("12\0\xff", 4);
  Open();
  Store::SetString("text", bytes);
  Store::SetString("digits", "7");
  Store::SetInt("int", -7);
  Store::SetFloat("float", 2);
  Store::SetInt("gone", 1);
  Store::Save();
  Store::DeleteKey("gone");

  Open();
  EXPECT_EQ(Store::GetString("text"), bytes);
  EXPECT_EQ(Store::GetInt("int"), -7);
  EXPECT_EQ(Store::GetFloat("float"), 2);
  // Text that looks like a number is still text: asked for as an int, it gives the default.
  EXPECT_EQ(Store::GetInt("digits", 3), 3);
  EXPECT_FALSE(Store::HasKey("gone"));

  Store::DeleteAll();
  Open();
  EXPECT_FALSE(Store::HasKey("int"));
}

TEST_F(StoreTest, AKilledProcessKeepsExactlyWhatItSaved) {
  const auto save_and_die = [this] {
    Open();
    Store::SetInt("coins", 1);
    Store::Save();
    Store::SetInt("coins", 2);
    // This signal cannot be caught, so no closing code gets to write the 2.
    std::raise(SIGKILL);
  };
  // The statement runs in a child process. The parent opens the store only afterwards, when the
  // child's locks are gone.
  EXPECT_EXIT(save_and_die(), testing::KilledBySignal(SIGKILL), "");
  Open();
  EXPECT_EQ(Store::GetInt("coins"), 1);
}

TEST_F(StoreTest, ADamagedFileIsSetAside) {
  const std::string rubbish(5000, 'x');
  DataFolder().Write("store.db", rubbish);
  DataFolder().Write("store-damaged-1.db", "earlier");
  Open();
  Store::SetInt("coins", 1);
  Open();
  EXPECT_EQ(Store::GetInt("coins"), 1);
  EXPECT_EQ(DataFolder().Read("store-damaged-1.db"), "earlier");
  // Number 1 was taken, so the copy gets the next one and the earlier file is not overwritten.
  EXPECT_EQ(DataFolder().Read("store-damaged-2.db"), rubbish);

  // A header that names a schema format of no known kind fails as a plain error, not as damage.
  Store::Close();
  std::string unknown_format = DataFolder().Read("store.db");
  // The format is a big-endian number of four bytes from offset 44, so this is its lowest byte.
  // SQLite knows formats up to 4.
  unknown_format.at(47) = 9;
  DataFolder().Write("store.db", unknown_format);
  Open();
  EXPECT_FALSE(Store::HasKey("coins"));
  EXPECT_EQ(DataFolder().Read("store-damaged-3.db"), unknown_format);

  // An index of the keys that points to the wrong row, which only a write would meet.
  Store::SetInt("coins", 2);
  Store::Close();
  sqlite3* database = nullptr;
  sqlite3_open((DataFolder().Path() + "/store.db").c_str(), &database);
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(database, "SELECT rootpage FROM sqlite_master WHERE type = 'index'", -1, &query, nullptr);
  ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
  const int index_page = sqlite3_column_int(query, 0);
  sqlite3_finalize(query);
  sqlite3_close(database);
  std::string wrong_index = DataFolder().Read("store.db");
  // The page size is stored high byte first. As a power of two from 512 up it has a zero low byte,
  // so the high one is enough: 16 gives 4096.
  const int page_size = static_cast<std::uint8_t>(wrong_index.at(16)) << 8;
  // The page's cells are filled from its end, and a cell of an index ends in the number of its row.
  wrong_index.at(static_cast<std::size_t>(index_page * page_size) - 1) ^= 0x40;
  DataFolder().Write("store.db", wrong_index);
  Open();
  EXPECT_FALSE(Store::HasKey("coins"));
  Store::SetInt("coins", 3);
  // The index was found wrong on opening, so this write already goes to a fresh database.
  EXPECT_TRUE(Store::Save());
  EXPECT_EQ(DataFolder().Read("store-damaged-4.db"), wrong_index);
}

TEST_F(StoreTest, APipeADeviceOrALinkInThePlaceOfTheFileOrItsLogIsSetAsideRatherThanWaitedOnOrFollowed) {
  const auto pipe = [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0); };
  const auto zeros = [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); };
  // An empty file, which the database would take for a new one and write.
  const std::string elsewhere = DataFolder().Path() + "/elsewhere";
  DataFolder().Write("elsewhere", "");
  const auto link = [&elsewhere](const std::string& path) { std::filesystem::create_symlink(elsewhere, path); };
  const struct {
    std::string Name;
    std::string File;
    std::function<void(const std::string&)> Make;
  } cases[] = {{"a pipe", "store.db", pipe},
               {"a device", "store.db", zeros},
               {"a pipe for the log", "store.db-wal", pipe},
               {"a link to a file elsewhere", "store.db", link},
               {"a link for the log", "store.db-wal", link}};
  int number = 0;
  for (const auto& [name, file, make] : cases) {
    SCOPED_TRACE(name);
    // A folder for each case, so that each copy set aside gets the number 1.
    const std::string folder = DataFolder().Path() + "/" + std::to_string(++number);
    std::filesystem::create_directories(folder);
    make(folder + "/" + file);
    Store::Open(folder);
    Store::SetInt("coins", 1);
    Store::Open(folder);
    EXPECT_EQ(Store::GetInt("coins"), 1);
    // Replaces the five letters of "store" and keeps the rest: "store.db-wal" becomes
    // "store-damaged-1.db-wal".
    const std::string aside = folder + "/" + std::string(file).replace(0, 5, "store-damaged-1");
    // Looks at the link itself rather than at what it points to.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside))) << aside;
    // Still empty, so nothing was written through a link.
    EXPECT_EQ(std::filesystem::file_size(elsewhere), 0);
  }
}

TEST_F(StoreTest, AFolderThatIsUnwritableOrInUseIsRefused) {
  // A plain file where a parent folder is needed, so the folder cannot be created whatever the
  // user's rights.
  DataFolder().Write("file", "");
  EXPECT_THAT([this] { Store::Open(DataFolder().Path() + "/file/data"); },
              ThrowsMessage<StoreError>(HasSubstr("The game cannot write to its data folder")));
  std::filesystem::create_directories(DataFolder().Path() + "/locked/store.lock");
  EXPECT_THAT([this] { Store::Open(DataFolder().Path() + "/locked"); },
              ThrowsMessage<StoreError>(HasSubstr("holds a folder named store.lock")));

  const int other_copy = open((DataFolder().Path() + "/store.lock").c_str(), O_RDWR | O_CREAT, S_IRWXU);
  // The lock belongs to this opening of the file, not to the process, so the store's own attempt
  // conflicts with it as another program's would.
  flock(other_copy, LOCK_EX);
  EXPECT_THAT([this] { Open(); }, ThrowsMessage<StoreError>(HasSubstr("in use by another copy")));
  // A copy that is closing is waited for.
  std::thread closing([other_copy] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    close(other_copy);
  });
  EXPECT_NO_THROW(Open());
  closing.join();
  Store::Close();

  // One whose lock file was deleted still holds the database.
  std::filesystem::remove(DataFolder().Path() + "/store.lock");
  sqlite3* database = nullptr;
  sqlite3_open((DataFolder().Path() + "/store.db").c_str(), &database);
  // In exclusive mode the connection keeps its lock after the commit, until it is closed.
  sqlite3_exec(database, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr);
  EXPECT_THAT([this] { Open(); }, ThrowsMessage<StoreError>(HasSubstr("in use by another copy of the game")));
  sqlite3_close(database);
  EXPECT_NO_THROW(Open());
}

TEST_F(StoreTest, AFullDiskIsReportedOnceAndLeavesTheLastSaveWhole) {
  const std::string large(200'000, 'x');
  Open();
  Store::SetString("save", "small");
  Store::Save();
  {
    const FullDisk full;
    Log::SetSink([](auto...) {});  // Standard error may be a file too.
    // Set along with the text that is too large, to show that a save holds whole or not at all.
    Store::SetInt("along", 1);
    Store::SetString("save", large);
    EXPECT_FALSE(Store::Save());
    Open();
    // One fault for the failed save and the reopening together. After that, a new failure is
    // reported again.
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_EQ(Store::GetString("save"), "small");
    EXPECT_FALSE(Store::HasKey("along"));

    Store::SetString("save", large);
    EXPECT_FALSE(Store::Save());
    EXPECT_EQ(TakeFaults(), 1);
  }
  // The value is still held in memory after the failure, so it is written once there is room.
  EXPECT_TRUE(Store::Save());
  Open();
  EXPECT_EQ(Store::GetString("save"), large);
}

TEST_F(StoreTest, AFailedSaveIsTriedAgainUntilItHolds) {
  Open();
  {
    const FullDisk full;
    Log::SetSink([](auto...) {});
    Store::SetString("save", std::string(200'000, 'x'));
    EXPECT_FALSE(Store::Save());
    EXPECT_EQ(TakeFaults(), 1);
    RunSeconds(6);
    // The tries made in these six seconds fail too, but the last check finds no further fault from
    // them.
    EXPECT_TRUE(Store::IsSaveFailing());
  }
  // Nobody calls Save here: the store must try again by itself within six seconds of frames.
  RunSeconds(6);
  EXPECT_FALSE(Store::IsSaveFailing());
  EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(StoreTest, StartedSavesHoldInOrderAndOneThatFailsIsReportedAtTheNextFrameAndWrittenAgain) {
  Open();
  for (int i = 0; i <= 40; ++i) {
    Store::SetInt("count", i);
    Store::SetString("text", std::to_string(i));
    Store::StartSave();
  }
  Store::DeleteKey("text");
  Store::StartSave();
  // Opening must wait for the saves already started, or an earlier count could be read.
  Open();
  EXPECT_EQ(Store::GetInt("count"), 40);
  EXPECT_FALSE(Store::HasKey("text"));

  const std::string large(200'000, 'x');
  {
    const FullDisk full;
    Log::SetSink([](auto...) {});
    Store::SetString("save", large);
    Store::StartSave();
    // The failure may already have happened on the disk, but it is told only when a frame runs.
    EXPECT_EQ(TakeFaults(), 0);
    // The sleeps give the write time to finish, and the count of 500 keeps a failure that never
    // shows from hanging the test.
    for (int frame = 0; frame < 500 && !Store::IsSaveFailing(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      RunFrame(FrameSeconds);
    }
    EXPECT_TRUE(Store::IsSaveFailing());
    EXPECT_EQ(TakeFaults(), 1);
  }
  EXPECT_TRUE(Store::Save());
  Open();
  EXPECT_EQ(Store::GetString("save"), large);
}

TEST_F(StoreTest, EveryCopySetAsideKeepsItsOwnName) {
  Open();
  Store::SetInt("record", 5);
  EXPECT_EQ(Store::GetText("record"), "5");
  EXPECT_EQ(Store::SetAside("record", Store::GetText("record")), "record.Unreadable");
  EXPECT_EQ(Store::SetAside("record", "second"), "record.Unreadable.2");
  Open();
  EXPECT_EQ(Store::GetString("record.Unreadable"), "5");
  EXPECT_EQ(Store::GetString("record.Unreadable.2"), "second");
  // Copies of single values are ordinary entries of the store, and this list does not include
  // them.
  EXPECT_TRUE(Store::SetAsideCopies().empty());
}

TEST_F(StoreTest, AStoreOfAnotherVersionIsRefusedInWordsForThePlayerAndLeftAsItWas) {
  // Other columns, another table, an added table or index, and other version numbers: each is a
  // sound database, so it must be refused rather than set aside as damaged.
  const char* const layouts[] = {
      "DROP TABLE entries; CREATE TABLE entries (name, kind, content)",
      "DROP TABLE entries; CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value, written)",
      "DROP TABLE entries; CREATE TABLE records (key, value)",
      "CREATE TABLE players (name)",
      "CREATE INDEX by_value ON entries (value)",
      "PRAGMA user_version = 2",
      "PRAGMA user_version = -1",
  };
  for (const char* layout : layouts) {
    SCOPED_TRACE(layout);
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/store.db";
    Store::Open(folder.Path());
    Store::SetInt("coins", 5);
    Store::Close();
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    ASSERT_EQ(sqlite3_exec(database, layout, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
    const std::string before = folder.Read("store.db");

    EXPECT_THAT([&] { Store::Open(folder.Path()); },
                ThrowsMessage<StoreError>(HasSubstr("written by another version of the game and cannot be read")));
    EXPECT_EQ(folder.Read("store.db"), before);
    // Even a leftover log would mean that the refused store had been touched.
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
  }
}

}  // namespace
}  // namespace Pellmar::Testing
