// The short form of tools/storm.py: random input, kills and a troubled data folder.
#include <sys/mount.h>
#include <sys/resource.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/store/store.h"
#include "save/player_save.h"
#include "save/string_encrypt.h"
#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

struct RoughCase {
  std::string Name;
  /// Levels won before the random input starts.
  int Levels;
  std::string Zone;
  std::string Ads;
};

void PrintTo(const RoughCase& rough, std::ostream* stream) {
  *stream << rough.Name;
}

class RandomInputJourney : public Journey, public testing::WithParamInterface<RoughCase> {};

TEST_P(RandomInputJourney, MeetsNoFaultNoDeadEndAndNoNegativeCoinsOrLives) {
  const RoughCase& rough = GetParam();
  Launch({.Seed = rough.Levels + 3, .Zone = rough.Zone, .Arguments = {"--ads", rough.Ads}});
  WaitFor("scene", "Main");
  if (rough.Levels > 0) Send(fmt::format("advance {}", rough.Levels));
  // The clock jumps both ways, across midnight and across days.
  for (const int jump : {-90'000, 3'600, -600, 200'000, -259'200, 40'000}) {
    Send("monkey 100");
    Send(fmt::format("skip {}", jump));
    const Data state = State();
    ASSERT_EQ(state["faults"].AsInt(), 0) << state["last_fault"].ToJson();
    EXPECT_GE(state["coins"].AsInt(), 0);
    EXPECT_GE(state["lives"].AsInt(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Saves, RandomInputJourney,
                         testing::Values(RoughCase{"NewFarWestAdsFill", 0, "<-11>11", "fill"},
                                         RoughCase{"NewFarEastAdsFail", 0, "<+14>-14", "fail"},
                                         RoughCase{"MiddleQuarterHourAdsNone", 12, "<+0545>-5:45", "none"},
                                         RoughCase{"MiddleHalfHourAdsFail", 12, "<-0330>3:30", "fail"},
                                         RoughCase{"LateFarEastAdsNone", 40, "<+14>-14", "none"},
                                         RoughCase{"LateUtcAdsFill", 40, "UTC0", "fill"}),
                         [](const auto& info) { return info.param.Name; });

using RoughHandlingJourney = Journey;

/// What the cloud save holds of the player's progress.
struct Progress {
  int Won = 0;
  int Coins = 0;
  int Stars = 0;
  bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& progress, std::ostream* stream) {
  *stream << fmt::format("{} won, {} coins, {} stars", progress.Won, progress.Coins, progress.Stars);
}

TEST_F(RoughHandlingJourney, KillsAtRandomMomentsKeepWhatWasDoneTwoSecondsBefore) {
  const auto progress = [this] {
    const Data cloud = Send("save")["cloud"];
    Progress read{.Stars = cloud["MetaProgressSaveData"]["CurrentStars"].AsInt()};
    for (const Data& pack : cloud["CharacterLevelPacksSave"]["CharacterLevelPacksSaveData"].Items()) {
      for (const Data& level : pack["Levels"].Items()) read.Won += level["IsCompleted"].AsBool() ? 1 : 0;
    }
    for (const Data& currency : cloud["EconomySaveData"]["Currencies"].Items()) {
      if (currency["Type"].AsString() == "Coins") read.Coins = currency["Value"].AsInt();
    }
    return read;
  };
  const auto relaunch = [this](int day) {
    Launch({.Now = fmt::format("2027-03-{:02}T10:00:00Z", day), .Seed = day});
    WaitFor("scene", "Main");
    Wait(2);
  };

  std::mt19937 random(17);
  relaunch(1);
  Send("advance 2");
  for (int kill = 1; kill <= 10; ++kill) {
    const Progress before = progress();
    // Playing may change anything; standing must change nothing.
    const std::string command = std::array{"advance 3", "autoplay 3", "monkey 5000", "wait 100000"}[kill % 4];
    const bool playing = !command.starts_with("wait");
    KillDuring(command, 2 + std::uniform_real_distribution(0.0, 1.5)(random));
    relaunch(kill + 1);
    const Progress after = progress();
    EXPECT_GE(after.Won, before.Won) << "kill " << kill;
    if (!playing) EXPECT_EQ(after, before) << "kill " << kill;
  }
}

TEST_F(RoughHandlingJourney, ADamagedStoreIsSetAsideAndTheGameStartsAnew) {
  const std::string rubbish(5000, '?');
  DataFolder().Write("store.db", rubbish);
  Launch();
  WaitFor("scene", "Main");
  // The player hears of it once, with the folder where the copy is.
  WaitForPopUp("SaveSetAsideDialog");
  EXPECT_TRUE(Shows("Your save was damaged"));
  EXPECT_TRUE(Shows(DataFolder().Path()));
  Tap("Continue");
  Send("advance 1");
  Quit();
  EXPECT_EQ(DataFolder().Read("store-damaged-1.db"), rubbish);
  Launch();
  WaitFor("scene", "Main");
  EXPECT_EQ(State()["level"].AsInt(), 2);
  EXPECT_FALSE(Shows("Your save was damaged"));
}

TEST_F(RoughHandlingJourney, AFullDiskIsReportedOnceAndLeavesTheLastSaveWhole) {
  Launch();
  WaitFor("scene", "Main");
  Send("advance 1");
  Quit();

  // No file of the game launched now can grow past 8 KB, so its saves fail.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  const rlimit full{8'192, before.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  Launch({.Now = "2027-03-02T10:00:00Z"});
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, SIG_DFL);
  WaitFor("scene", "Main");
  Send("advance 1");
  Send("monkey 200");
  const Data state = State();
  EXPECT_EQ(state["faults"].AsInt(), 1);
  EXPECT_THAT(state["last_fault"].AsString(), testing::HasSubstr("Cannot write"));
  KillDuring("quit", 1);  // Its last save fails too.

  Launch({.Now = "2027-03-03T10:00:00Z"});
  WaitFor("scene", "Main");
  EXPECT_EQ(State()["level"].AsInt(), 2);
}

TEST_F(RoughHandlingJourney, ASecondCopyOnTheSameFolderIsRefused) {
  Launch();
  WaitFor("scene", "Main");
  Process second({ProgramPath("pellmar-drive"), "--data-dir", DataFolder().Path()}, {}, true);
  std::string said;
  while (const std::optional<std::string> line = second.ReadLine()) said += *line;
  EXPECT_THAT(said, testing::HasSubstr("is in use by another copy of the game"));
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_EQ(State()["scene"].AsString(), "Main");
}

/// A small file system of its own over a folder, for as long as it lives.
class SmallDisk {
 public:
  explicit SmallDisk(std::string folder) : folder_(std::move(folder)) {
    if (mount("pellmar-test", folder_.c_str(), "tmpfs", 0, "size=4m") == 0) return;
    problem_ = std::strerror(errno);
    folder_.clear();
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() {
    if (!folder_.empty()) umount2(folder_.c_str(), MNT_DETACH);
  }

  /// Empty once it is mounted.
  const std::string& Problem() const { return problem_; }

  /// Writes a file until the disk is full.
  void Fill(const std::string& file) const {
    std::ofstream filler(file, std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
  }

 private:
  std::string folder_;
  std::string problem_;
};

TEST_F(RoughHandlingJourney, OnAFullDiskThePlayerIsToldUntilTheSaveHoldsAgain) {
  const SmallDisk disk(DataFolder().Path());
  if (!disk.Problem().empty()) GTEST_SKIP() << "No small disk can be mounted here (" << disk.Problem() << ")";
  const std::string notice = "Your progress is not being saved";
  const auto won = [this] {
    int count = 0;
    const Data cloud = Send("save")["cloud"];
    for (const Data& pack : cloud["CharacterLevelPacksSave"]["CharacterLevelPacksSaveData"].Items()) {
      for (const Data& level : pack["Levels"].Items()) count += level["IsCompleted"].AsBool() ? 1 : 0;
    }
    return count;
  };
  Launch();
  WaitFor("scene", "Main");
  Send("advance 1");
  Wait(2);
  EXPECT_FALSE(Shows(notice));

  const std::string filler = DataFolder().Path() + "/filler";
  disk.Fill(filler);
  Send("advance 2");
  Wait(3);
  EXPECT_TRUE(Shows(notice));
  EXPECT_EQ(State()["faults"].AsInt(), 1);
  const int unsaved = won();
  EXPECT_EQ(unsaved, 3);

  std::filesystem::remove(filler);
  Wait(6);
  EXPECT_FALSE(Shows(notice));
  KillDuring("wait 1", 0.5);
  Launch();
  WaitFor("scene", "Main");
  EXPECT_EQ(won(), unsaved);
  Quit();
}

/// Adds currencies of made-up types to the stored cloud record while the game is not running.
void GrowStoredCurrencies(const std::string& folder, int count) {
  using CorvaneGames::Save::StringEncrypt::Decrypt;
  using CorvaneGames::Save::StringEncrypt::Encrypt;
  Store::Open(folder);
  Data cloud = Data::ParseJson(Decrypt(Store::GetString(PlayerSave::CloudKey)));
  Data economy = cloud["EconomySaveData"];
  Data currencies = economy["Currencies"];
  for (int type = 1; type <= count; ++type) currencies.Push(Data::Map({{"Type", type}, {"Value", 1}}));
  economy.Set("Currencies", std::move(currencies));
  cloud.Set("EconomySaveData", std::move(economy));
  Store::SetString(PlayerSave::CloudKey, Encrypt(cloud.ToJson()));
  Store::Close();
}

TEST_F(RoughHandlingJourney, JsonGrownByCountLaunchesAboutAsFastAsAPlainOne) {
  // Beyond this, the time would grow with the square of the count.
  constexpr double MostSlowerBy = 4;
  /// The processor time of all the game's threads from its start until its menu takes taps, in seconds, which a busy
  /// machine stretches far less than the wall clock; and the wall clock's, for the message.
  struct Launched {
    double Processor;
    double Wall;
  };
  const auto timed_launch = [this] {
    const auto start = std::chrono::steady_clock::now();
    Launch();
    Send("advance 0");
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return Launched{Send("stats")["processor_s"].AsDouble(), wall};
  };
  const auto about_as_fast = [](const Launched& launch, const Launched& plain) {
    return testing::AssertionResult(launch.Processor / plain.Processor < MostSlowerBy)
           << launch.Processor << " s of processor time against " << plain.Processor << " s (wall " << launch.Wall
           << " s against " << plain.Wall << " s)";
  };
  Launch();
  Send("advance 3");
  Quit();
  const Launched plain = timed_launch();
  Quit();

  std::string junk = R"({"Junk":[{})";
  for (int object = 1; object < 100'000; ++object) junk += ",{}";
  DataFolder().Write("remote-config.json", junk + "]}");
  const Launched remote = timed_launch();
  Quit();
  std::filesystem::remove(DataFolder().Path() + "/remote-config.json");

  GrowStoredCurrencies(DataFolder().Path(), 300'000);
  const Launched save = timed_launch();
  EXPECT_TRUE(about_as_fast(remote, plain));
  EXPECT_TRUE(about_as_fast(save, plain));
  // What the game can use of the record is kept, and the record as stored is set aside and the player told.
  WaitForPopUp("SaveSetAsideDialog");
  EXPECT_EQ(State()["level"].AsInt(), 4);
  Tap("Continue");
  Quit();
  EXPECT_TRUE(about_as_fast(timed_launch(), plain));
  EXPECT_FALSE(Shows("Your save was damaged"));
}

}  // namespace
}  // namespace Pellmar::Testing
