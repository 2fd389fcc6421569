#include "engine/store/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class StoreTest : public EngineTest {
 protected:
  void Open() { Store::Open(DataFolder().Path()); }
};

/// While it lives, no file can grow past 64 KB.
class FullDisk {
 public:
  FullDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{65'536, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

TEST_F(StoreTest, ValuesKeepTheirKindAcrossARestart) {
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
    std::raise(SIGKILL);
  };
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
  EXPECT_EQ(DataFolder().Read("store-damaged-2.db"), rubbish);
}

TEST_F(StoreTest, APipeOrADeviceInThePlaceOfTheFileOrItsLogIsSetAsideRatherThanWaitedOn) {
  const auto pipe = [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0); };
  const auto zeros = [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); };
  const struct {
    std::string Name;
    std::string File;
    std::function<void(const std::string&)> Make;
  } cases[] = {
      {"a pipe", "store.db", pipe}, {"a device", "store.db", zeros}, {"a pipe for the log", "store.db-wal", pipe}};
  int number = 0;
  for (const auto& [name, file, make] : cases) {
    SCOPED_TRACE(name);
    const std::string folder = DataFolder().Path() + "/" + std::to_string(++number);
    std::filesystem::create_directories(folder);
    make(folder + "/" + file);
    Store::Open(folder);
    Store::SetInt("coins", 1);
    Store::Open(folder);
    EXPECT_EQ(Store::GetInt("coins"), 1);
    const std::string aside = folder + "/" + std::string(file).replace(0, 5, "store-damaged-1");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside))) << aside;
  }
}

TEST_F(StoreTest, AFolderThatIsUnwritableOrInUseIsRefused) {
  DataFolder().Write("file", "");
  EXPECT_THAT([this] { Store::Open(DataFolder().Path() + "/file/data"); },
              ThrowsMessage<StoreError>(HasSubstr("Cannot write to the data folder")));

  const int other_copy = open((DataFolder().Path() + "/store.lock").c_str(), O_RDWR | O_CREAT, S_IRWXU);
  flock(other_copy, LOCK_EX);
  EXPECT_THAT([this] { Open(); }, ThrowsMessage<StoreError>(HasSubstr("in use by another copy")));
  close(other_copy);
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
    Store::SetInt("along", 1);
    Store::SetString("save", large);
    EXPECT_FALSE(Store::Save());
    Open();
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_EQ(Store::GetString("save"), "small");
    EXPECT_FALSE(Store::HasKey("along"));

    Store::SetString("save", large);
    EXPECT_FALSE(Store::Save());
    EXPECT_EQ(TakeFaults(), 1);
  }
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
    EXPECT_TRUE(Store::IsSaveFailing());
  }
  RunSeconds(6);
  EXPECT_FALSE(Store::IsSaveFailing());
  EXPECT_EQ(TakeFaults(), 0);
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
  EXPECT_TRUE(Store::SetAsideCopies().empty());
}

TEST_F(StoreTest, AStoreOfAnotherVersionIsRefusedInWordsForThePlayer) {
  Open();
  Store::Close();
  sqlite3* database = nullptr;
  sqlite3_open((DataFolder().Path() + "/store.db").c_str(), &database);
  sqlite3_exec(database, "DROP TABLE entries; CREATE TABLE entries (name, kind, content)", nullptr, nullptr, nullptr);
  sqlite3_close(database);
  EXPECT_THAT([this] { Open(); }, ThrowsMessage<StoreError>(HasSubstr("written by another version of the game")));
  EXPECT_FALSE(DataFolder().Read("store.db").empty());
}

}  // namespace
}  // namespace Pellmar::Testing
