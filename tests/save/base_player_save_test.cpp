/*
 * Takes the player save through launches, writes, quits and relaunches and checks what each leaves
 * behind. A test starts it either on two services that count the texts they receive or on the
 * store, changes the record through its setters and getters, and then lets frames, a quit or a
 * move to the background send the writes out. Written texts are compared with a fresh encryption
 * of the live record, and damaged ones are planted in the store ahead of a launch. Where a save is
 * already loaded, the quit has to come before the planting, because it writes the record over what
 * the store holds.
 */
#include <atomic>
#include <future>
#include <thread>

#include "core/extensions/string_extensions.h"
#include "core/time/time_extensions.h"
#include "engine/store/store.h"
#include "save/cloud_save_data.h"
#include "save/local_save_data.h"
#include "save/player_save.h"
#include "save/records/character_level_packs_save.h"
#include "save/save_service.h"
#include "save/string_encrypt.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace Pellmar::Testing {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Holds the number of texts received and the newest one, so that a test can tell one batched write
// from several.
struct CountingService : NullSaveService {
  void SetSave(std::string data) override {
    ++Writes;
    Last = std::move(data);
  }
  int Writes = 0;
  std::string Last;
};

// Changes the record while the quit tears its node down. The 40 can reach the store only if the
// flush runs after this OnDestroy.
class SpendsOnItsWayOut : public Component {
  void OnDestroy() override { PlayerSave::Instance()->SetTotalCoinsUsed(40); }
};

class SaveBaseTest : public EngineTest {
 protected:
  void LaunchCounting() { PlayerSave::Instance()->Initialize(cloud_, local_); }

  // Loads what the store holds at that moment, so a call after App::Quit acts as a relaunch.
  static PlayerSave& Launch() {
    PlayerSave::Instance()->InitializeFromStore();
    return *PlayerSave::Instance();
  }

  std::shared_ptr<CountingService> cloud_ = std::make_shared<CountingService>();
  std::shared_ptr<CountingService> local_ = std::make_shared<CountingService>();
};

/// Players' stored texts hold these bytes: a change to the scramble would make every save unreadable. Bytes outside
/// printable ASCII stay as they are, but still move the offset on.
TEST(StoredText, KeepsItsScrambledBytesInBothVariants) {
  const std::string text = R"({"Coins":205,"Name":"Zoë~ \"x\""})";
  const std::string current = R"(2.0KnM7Np3^4Id';N8h2G!V[Q$ë+IC&:;};T)";
  EXPECT_EQ(StringEncrypt::Encrypt(text), current);
  EXPECT_EQ(StringEncrypt::Decrypt(current), text);
  // Texts in this second variant are only read: Encrypt gives the first, but Decrypt must turn
  // both into the same JSON.
  EXPECT_EQ(StringEncrypt::Decrypt(R"(KQr?9>CQia_d[Q}1=5QiQ*?ëNO,QH,QQM)"), text);
}

TEST_F(SaveBaseTest, WritesAreBatchedAndTheCloudsWaitsASecondOfRealTime) {
  // With game time stopped, a write can come due only if its delay is measured in real time.
  Clock::SetTimeScale(0);
  LaunchCounting();
  // The launch itself asks for a cloud write: there is none after 0.9 s and one after 0.9 + 0.6 =
  // 1.5 s.
  RunSeconds(0.9);
  EXPECT_EQ(cloud_->Writes, 0);
  RunSeconds(0.6);
  EXPECT_EQ(cloud_->Writes, 1);
  EXPECT_EQ(local_->Writes, 0);

  PlayerSave& save = *PlayerSave::Instance();
  // Two changes to each record must end in one write each. The local one goes out with the next
  // frames, while the cloud's still waits.
  save.SetLives(1);
  save.SetLives(2);
  save.SetMusicEnabled(false);
  save.SetHintsEnabled(false);
  RunFrames();
  EXPECT_EQ(local_->Writes, 1);
  EXPECT_EQ(cloud_->Writes, 1);
  RunSeconds(0.6);
  EXPECT_EQ(cloud_->Writes, 2);

  save.AdWatched(RewardedAdType::PigMax);
  RunSeconds(3);
  EXPECT_EQ(cloud_->Writes, 2);
  save.SetLives(3);
  // The move to the background writes at once, as no frame runs before the check. The quit then
  // writes the cloud record again although nothing has changed in between, hence 4.
  App::SetInBackground(true);
  EXPECT_EQ(cloud_->Writes, 3);
  App::Quit();
  EXPECT_EQ(std::pair(cloud_->Writes, local_->Writes), std::pair(4, 2));
}

TEST_F(SaveBaseTest, TheFlushComesLastAndOnlyFromASaveThatWasLoaded) {
  Launch();
  Node::Create("Later")->Add<SpendsOnItsWayOut>();
  App::Quit();
  // The first quit has unloaded the save, so neither the time that passes nor a second quit may
  // store this 1 over the 40.
  PlayerSave::Instance()->SetTotalCoinsUsed(1);
  RunSeconds(1.1);
  App::Quit();
  EXPECT_EQ(Launch().TotalCoinsUsed(), 40);
}

TEST_F(SaveBaseTest, OnlyARecordFromTheCloudRaisesEvents) {
  LaunchCounting();
  std::string events;
  PlayerSave::OnNewerSave.Subscribe(PlayerSave::Instance(), [&] { events += "newer "; });
  PlayerSave::OnCloudDataSync.Subscribe(PlayerSave::Instance(), [&] { events += "sync "; });
  CloudSaveData delivered;
  // The delivered record outlives the calls, so its completed levels add up: the third delivery
  // holds levels 1 and 2. The events are taken and cleared in one step, which keeps each result to
  // its own delivery.
  const auto deliver = [&](int level, int coins, const std::string& source) {
    delivered.FirstDay = "01/01/2027 00:00:00";
    delivered.CharacterLevelPacksSave.GetPack("Audrey").GetLevel(level).IsCompleted = true;
    delivered.EconomySaveData.SetCurrency(Currency::Coins, coins);
    cloud_->OnSaveSync.Raise(PlayerSave::GetEncryptedString(&delivered), source);
    return std::exchange(events, "");
  };
  // A local source raises nothing. Both cloud deliveries bring more coins, but only the last
  // brings a level not delivered before, and there "newer" comes ahead of "sync".
  EXPECT_EQ(deliver(1, 10, "local"), "");
  EXPECT_EQ(deliver(1, 20, "cloud"), "sync ");
  EXPECT_EQ(deliver(2, 30, "cloud"), "newer sync ");
  EXPECT_EQ(PlayerSave::Instance()->GetCurrency(Currency::Coins), 30);
}

/// A write after the first makes its copy in the copy of an earlier one and copies only the parts marked since. Each
/// way into the record marks what it changes, so that the change reaches the next stored text.
TEST_F(SaveBaseTest, EachWayIntoTheCloudRecordReachesTheNextWrite) {
  using Pellmar::Save::FakePlayerData;
  struct Way {
    const char* Name;
    std::function<void(PlayerSave&)> Change;
  };
  const auto merge = [this](PlayerSave& /*save*/) {
    CloudSaveData delivered;
    // A save time one day ahead makes the delivered copy the newer one, so its coins replace the
    // live ones.
    delivered.SaveTime = TimeExtensions::ToStringInvariant(WallClock::UtcNow().AddDays(1));
    delivered.EconomySaveData.SetCurrency(Currency::Coins, 4321);
    delivered.ChapterSave.SetChapterPackRewardCollected("Audrey");
    cloud_->OnSaveSync.Raise(PlayerSave::GetEncryptedString(&delivered), std::string(PlayerSave::CloudSource));
  };
  // A getter that returns a reference cannot see what is done with it later, so it has to mark its
  // part when it is called.
  const Way ways[] = {
      {"a setter of a part", [](PlayerSave& save) { save.SetLives(3); }},
      {"a setter of the record's own field", [](PlayerSave& save) { save.SetTotalCoinsUsed(77); }},
      {"a part's getter", [](PlayerSave& save) { save.PlayerStatSaveData().TotalLivesLost = 9; }},
      {"a getter that adds its entry", [](PlayerSave& save) { save.GetFTUESeen(FTUEType::DailyBox); }},
      {"a pointer into a part",
       [](PlayerSave& save) {
         FakePlayerData* player = save.FakePlayersSave().GetPlayerData("7F", true);
         player->Level = FakePlayerLevel::High;
       }},
      {"the whole record", [](PlayerSave& save) { save.Cloud().RateSaveData.LastRateMessageShown = 4; }},
      {"a merge from the cloud", merge},
  };
  Clock::SetTimeScale(0);
  LaunchCounting();
  PlayerSave& save = *PlayerSave::Instance();
  for (const Way& way : ways) {
    // This write uses up the marks left by the previous way and gives a text to compare with. The
    // 1.1 s are just past the cloud's delay of one second.
    save.SaveToCloud();
    RunSeconds(1.1);
    const std::string before = cloud_->Last;
    way.Change(save);
    save.SaveToCloud();
    RunSeconds(1.1);
    EXPECT_TRUE(cloud_->Last != before) << way.Name;
    // A different text is not enough. It must equal the full text of the live record, or a stale
    // part from an earlier copy would go unnoticed.
    EXPECT_TRUE(cloud_->Last == PlayerSave::GetEncryptedString(&save.CloudView())) << way.Name;
  }
}

TEST_F(SaveBaseTest, AWriteCopiesOnlyThePartsThatChanged) {
  using Parts = CloudSaveData::Parts;
  // One bit stands for each part: Parts() means that nothing was copied, Parts().set() that
  // everything was.
  const auto part = [](std::size_t index) { return Parts().set(index); };
  Clock::SetTimeScale(0);
  LaunchCounting();
  PlayerSave& save = *PlayerSave::Instance();
  // The launch's own write has to go out first, since only later ones can build on an earlier
  // copy. The next one then finds no marks and copies nothing.
  RunSeconds(1.1);
  save.SaveToCloud();
  RunSeconds(1.1);
  EXPECT_EQ(CloudSaveData::LastCopied(), Parts());

  save.SetLives(2);
  // The session count is a field of the record itself and not of a part, so it adds no bit.
  save.SetSession(5);
  RunSeconds(1.1);
  EXPECT_EQ(CloudSaveData::LastCopied(), part(CloudSaveData::PartIndex<&CloudSaveData::LivesSaveData>()));
  // The result goes unused: the call alone marks the part, because the reference could be written
  // through.
  save.CharacterLevelPacksSave();
  save.SaveToCloud();
  RunSeconds(1.1);
  EXPECT_EQ(CloudSaveData::LastCopied(), part(CloudSaveData::PartIndex<&CloudSaveData::CharacterLevelPacksSave>()));
  EXPECT_EQ(CloudSaveData::PartKey(CloudSaveData::PartIndex<&CloudSaveData::CharacterLevelPacksSave>()),
            "CharacterLevelPacksSave");

  // Reading marks nothing.
  save.Lives();
  // The first look-up adds the missing coins entry and so marks the economy part. The second one,
  // below, finds the entry and marks nothing.
  save.GetCurrency(Currency::Coins);
  save.SaveToCloud();
  RunSeconds(1.1);
  EXPECT_EQ(CloudSaveData::LastCopied(), part(CloudSaveData::PartIndex<&CloudSaveData::EconomySaveData>()))
      << "the look-up added the missing entry";
  save.GetCurrency(Currency::Coins);
  save.SaveToCloud();
  RunSeconds(1.1);
  EXPECT_EQ(CloudSaveData::LastCopied(), Parts());

  save.Cloud();
  save.SaveToCloud();
  RunSeconds(1.1);
  EXPECT_EQ(CloudSaveData::LastCopied(), Parts().set());
}

/// The tests' own check of every write finds a change that reached a part without its mark.
TEST_F(SaveBaseTest, TheCheckOfEachWriteFindsAChangeMadeBehindTheMarks) {
  std::vector<std::string> differences;
  BasePlayerSave::CheckSnapshots([&](const std::string& keys) { differences.push_back(keys); });
  Clock::SetTimeScale(0);
  LaunchCounting();
  PlayerSave& save = *PlayerSave::Instance();
  RunSeconds(1.1);
  // Casting away const reaches the live record without leaving a mark.
  auto& unmarked = const_cast<CloudSaveData&>(save.CloudView());
  unmarked.LivesSaveData.Lives = 1;
  unmarked.FakePlayersSave.GetPlayerData("3F", true);
  // A marked change is needed as well, because the two above ask for no write. It belongs to no
  // part, so it does not appear among the differences.
  save.SetTotalCoinsUsed(3);
  RunSeconds(1.1);
  CheckEverySnapshot();
  EXPECT_THAT(differences, ElementsAre("LivesSaveData, FakePlayersSave"));
  // The written text must lack the two changes, which shows that the reported parts really were
  // stale.
  EXPECT_TRUE(cloud_->Last != PlayerSave::GetEncryptedString(&save.CloudView())) << "the write lost the changes";
}

/// A record whose copies make their text only once the gate opens (or after five seconds, so that a frame that waits
/// for them shows as a failure and not as a hang). It counts the copies let go on a thread other than the one that
/// made them: an object's lifetime is the frame thread's alone.
struct GatedRecord : Pellmar::Save::LocalSaveData {
  GatedRecord() = default;
  GatedRecord(const GatedRecord&) = default;
  ~GatedRecord() override {
    if (std::this_thread::get_id() != Home) ++FreedElsewhere;
  }
  Data Stored() const override {
    // A default shared_future is not valid, so a record without a gate makes its text straight
    // away.
    if (Gate.valid()) Gate.wait_for(std::chrono::seconds(5));
    // The plain copy leaves the gate behind, so the text is that of an ordinary record with the
    // same values.
    return Pellmar::Save::LocalSaveData(*this).Stored();
  }
  // The copy must have the derived type: a plain one would neither wait at the gate nor be counted
  // when it is let go.
  std::unique_ptr<BaseSaveData> Snapshot() const override { return std::make_unique<GatedRecord>(*this); }
  std::shared_future<void> Gate;
  // The defaulted copy constructor takes Home from the source instead of asking for the thread
  // again, so each copy carries the thread of the first record.
  std::thread::id Home = std::this_thread::get_id();
  static inline std::atomic<int> FreedElsewhere = 0;
};

struct KeepingService : NullSaveService {
  void SetSave(std::string data) override { Texts.push_back(std::move(data)); }
  std::vector<std::string> Texts;
};

TEST_F(SaveBaseTest, AFrameNeverWaitsForATextAndAQuitStoresEveryWriteInOrder) {
  Launch();
  const auto service = std::make_shared<KeepingService>();
  std::promise<void> opening;
  GatedRecord slow;
  slow.Music = false;
  GatedRecord quick;
  quick.Hints = false;
  const Pellmar::Save::LocalSaveData slow_values = slow;
  const Pellmar::Save::LocalSaveData quick_values = quick;
  const std::vector<std::string> in_order = {PlayerSave::GetEncryptedString(&slow_values),
                                             PlayerSave::GetEncryptedString(&quick_values)};
  slow.Gate = opening.get_future().share();

  PlayerSave::BeginWrite(service, slow);
  PlayerSave::BeginWrite(service, quick);
  const auto begun = std::chrono::steady_clock::now();
  for (int frame = 0; frame < 3; ++frame) RunFrame(FrameSeconds);
  // The gate is still shut. A frame that waited for it would take up to five seconds, well over
  // this limit.
  EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(1));
  // The later text is ready, but it waits behind the earlier one.
  EXPECT_THAT(service->Texts, testing::IsEmpty());
  opening.set_value();
  for (int frame = 0; frame < 500 && service->Texts.size() < 2; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    RunFrame(FrameSeconds);
  }
  EXPECT_EQ(service->Texts, in_order);

  std::promise<void> second_opening;
  slow.Gate = second_opening.get_future().share();
  PlayerSave::BeginWrite(service, slow);
  PlayerSave::BeginWrite(service, quick);
  // Quit holds the frame thread until the texts are stored, so another thread has to open the gate
  // meanwhile.
  std::thread opener([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    second_opening.set_value();
  });
  App::Quit();
  // Destroying a thread that is still joinable would end the program, and the promise it uses must
  // outlive it.
  opener.join();
  EXPECT_EQ(service->Texts.size(), 4);
  EXPECT_EQ(std::vector(service->Texts.begin() + 2, service->Texts.end()), in_order);
}

TEST_F(SaveBaseTest, ManyWritesInFlightLetTheirSnapshotsGoOnTheFrameThread) {
  Launch();
  const auto service = std::make_shared<KeepingService>();
  std::promise<void> opening;
  GatedRecord record;
  record.Gate = opening.get_future().share();
  // The counter is static, so it could still hold a count from an earlier test.
  GatedRecord::FreedElsewhere = 0;

  // More than are kept for later writes, all made by the text maker once the first is let through.
  constexpr int Writes = 10;
  for (int write = 0; write < Writes; ++write) PlayerSave::BeginWrite(service, record);
  RunFrame(FrameSeconds);
  opening.set_value();
  for (int frame = 0; frame < 500 && service->Texts.size() < Writes; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    RunFrame(FrameSeconds);
  }
  EXPECT_EQ(service->Texts.size(), Writes);
  EXPECT_EQ(GatedRecord::FreedElsewhere, 0);
}

TEST_F(SaveBaseTest, AMalformedTextIsSetAsideAndTheOtherRecordKept) {
  Launch().SetMusicEnabled(false);
  std::size_t copies = 0;
  // Covers bytes that do not decrypt to JSON, valid JSON that is no object, and brackets nested
  // 9999 deep and never closed.
  for (const std::string& text : {std::string("\xff rubbish"), StringEncrypt::Encrypt("null"),
                                  StringEncrypt::Encrypt("[]"), StringEncrypt::Encrypt(std::string(9999, '['))}) {
    // The quit stores a readable record with 3 lives, which the damaged text then replaces.
    // Reading -1 afterwards shows the default, with nothing left over from the old record.
    PlayerSave::Instance()->SetLives(3);
    App::Quit();
    Store::SetString(PlayerSave::CloudKey, text);
    const LogCapture errors;
    PlayerSave& save = Launch();
    EXPECT_EQ(save.Lives(), -1);
    EXPECT_FALSE(save.MusicEnabled());
    EXPECT_EQ(errors.Lines.size(), 5);
    // Each under a name of its own.
    EXPECT_EQ(Store::SetAsideCopies().size(), ++copies);
    EXPECT_EQ(Store::GetString(Store::SetAsideCopies().back()), text);
  }
  EXPECT_EQ(Store::GetString("Pellmar.FakeCloud.Save.Unreadable"), "\xff rubbish");
}

TEST_F(SaveBaseTest, AParseErrorIsLocated) {
  // The position is line and column, both counted from 1. On the second line the key, its colon
  // and a space take 17 characters, the brace, "Lives", colon and space 10 more, so the question
  // mark is at 28.
  Store::SetString(PlayerSave::CloudKey,
                   StringEncrypt::Encrypt("{\"UaSource\": \"é\",\n\"LivesSaveData\": {\"Lives\": ?"));
  const LogCapture errors;
  Launch();
  EXPECT_THAT(errors.Lines, ElementsAre(StartsWith("Invalid encrypted player save: 2.0"),
                                        StartsWith("Invalid decrypted player save: {\"UaSource\": \"é\""),
                                        StartsWith("JSON Parsing Error: "), "Error Path: LivesSaveData.Lives",
                                        "Error Position: 2, 28"));
}

TEST_F(SaveBaseTest, AMistypedMemberKeepsItsDefaultAndTheRestLoads) {
  // Damage must not spread to its neighbours: Lives is a list and stays at -1, while LostLives
  // beside it loads as 2. The null currency is skipped, and the entry without a type counts as
  // coins.
  Store::SetString(PlayerSave::CloudKey, StringEncrypt::Encrypt(R"({"SessionCount": 7, "TotalCoinsUsed": "many",
      "RateSaveData": null, "PowerUpsSaveData": {"PowerUpsData": null}, "Unknown": 1,
      "LivesSaveData": {"Lives": [1], "LostLives": 2}, "EconomySaveData": {"Currencies": [null, {"Value": 5}]}})"));
  PlayerSave& save = Launch();
  EXPECT_EQ(save.Session(), 7);
  EXPECT_EQ(save.TotalCoinsUsed(), 0);
  EXPECT_TRUE(save.RateMessageEnabled());
  EXPECT_EQ(save.Lives(), -1);
  EXPECT_EQ(save.LostLives(), 2);
  EXPECT_EQ(save.GetCurrency(Currency::Coins), 5);
}

/// A damaged stored cloud record, and what the launch must make of it.
struct DamageCase {
  std::string Name;
  /// The stored record, as JSON; empty to store the number 5 in the place of its text.
  std::string Json;
  int Won = 0;
  int Coins = 0;
  int Lives = -1;
  /// Whether the stored text has to be kept.
  bool SetAside = true;
};

// GoogleTest finds this through argument-dependent lookup and prints the name instead of the
// object's bytes.
void PrintTo(const DamageCase& damage, std::ostream* stream) {
  *stream << damage.Name;
}

class DamagedRecord : public SaveBaseTest, public testing::WithParamInterface<DamageCase> {
 protected:
  static int Won(PlayerSave& save) {
    int won = 0;
    for (int pack = 0; pack < save.CharacterLevelPacksSave().NumPacks(); ++pack) {
      for (const LevelSaveData& level : save.CharacterLevelPacksSave().GetPack(pack)->Levels) won += level.IsCompleted;
    }
    return won;
  }
};

// The stray string comes before level 3, so a count of 3 proves that reading goes on past it.
constexpr const char* ThreeWon =
    R"({"PackID": "Audrey", "IsUnlocked": true, "Levels": [{"LevelID": 1, "IsCompleted": true},
    {"LevelID": 2, "IsCompleted": true}, "x", {"LevelID": 3, "IsCompleted": true}]})";

TEST_P(DamagedRecord, KeepsWhatCanBeReadAndSetsTheStoredTextAside) {
  const DamageCase& damage = GetParam();
  const std::string text = damage.Json.empty() ? "5" : StringEncrypt::Encrypt(damage.Json);
  // Takes the first name a copy would get, so the new copy has to go to .Unreadable.2 and leave
  // this one alone.
  Store::SetString(PlayerSave::CloudKey + std::string(".Unreadable"), "an earlier copy");
  if (damage.Json.empty()) {
    Store::SetInt(PlayerSave::CloudKey, 5);
  } else {
    Store::SetString(PlayerSave::CloudKey, text);
  }
  PlayerSave& save = Launch();
  EXPECT_EQ(Won(save), damage.Won);
  EXPECT_EQ(save.GetCurrency(Currency::Coins), damage.Coins);
  EXPECT_EQ(save.Lives(), damage.Lives);
  EXPECT_EQ(Store::GetString("Pellmar.FakeCloud.Save.Unreadable"), "an earlier copy");
  EXPECT_EQ(Store::GetString("Pellmar.FakeCloud.Save.Unreadable.2"), damage.SetAside ? text : "");
  // The copy planted above was written directly and is not counted here.
  EXPECT_EQ(Store::SetAsideCopies().size(), damage.SetAside ? 1 : 0);

  // The copy outlives the writes that follow, and a sound record is not set aside again.
  RunSeconds(1.1);
  // The quit stores the part that could be read over the damaged text, so the second launch has
  // nothing to set aside and makes no third copy.
  App::Quit();
  Launch();
  EXPECT_EQ(Store::GetString("Pellmar.FakeCloud.Save.Unreadable.2"), damage.SetAside ? text : "");
  EXPECT_FALSE(Store::HasKey("Pellmar.FakeCloud.Save.Unreadable.3"));
}

// Runs once and outside the parameters, so it can use Won but not GetParam.
TEST_F(DamagedRecord, ARecordGrownWithYearsOfPlayLoadsWhole) {
  // Past 25,000 endless levels, each with its progress and attempts: more values than outside JSON may hold, and more
  // entries in one list.
  constexpr int Levels = 26'000;
  std::string levels;
  std::string attempts;
  for (int level = 1; level <= Levels; ++level) {
    levels += fmt::format(R"({}{{"LevelID": {}, "IsCompleted": true}})", level > 1 ? "," : "", level);
    attempts += fmt::format(R"({}{{"Key": "INFINITE_{}", "Value": 1}})", level > 1 ? "," : "", level);
  }
  Store::SetString(PlayerSave::CloudKey, StringEncrypt::Encrypt(fmt::format(
                                             R"({{"CharacterLevelPacksSave": {{"CharacterLevelPacksSaveData": [
                           {{"PackID": "INFINITE", "IsUnlocked": true, "Levels": [{}]}}]}},
                       "PlayerStatSaveData": {{"Attempts": [{}]}},
                       "EconomySaveData": {{"Currencies": [{{"Type": "Coins", "Value": 80}}]}}}})",
                                             levels, attempts)));
  PlayerSave& save = Launch();
  EXPECT_EQ(Won(save), Levels);
  EXPECT_EQ(save.PlayerStatSaveData().TotalAttempts(), Levels);
  EXPECT_EQ(save.GetCurrency(Currency::Coins), 80);
  // Size alone must not count as damage.
  EXPECT_THAT(Store::SetAsideCopies(), testing::IsEmpty());
}

// Numbers out of range fall back to the defaults: -500 coins read as 0 and -5 lives as -1. The
// last case leaves Json empty and so stores the number. Each Name becomes part of a test name, so
// it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    , DamagedRecord,
    testing::Values(
        DamageCase{.Name = "Sound",
                   .Json = fmt::format(R"({{"CharacterLevelPacksSave": {{"CharacterLevelPacksSaveData": [{}]}},
                       "EconomySaveData": {{"Currencies": [{{"Type": "Coins", "Value": 80}}]}}}})",
                                       StringExtensions::Replace(ThreeWon, R"("x", )", "")),
                   .Won = 3,
                   .Coins = 80,
                   .SetAside = false},
        DamageCase{.Name = "AStringAmongTheLevels",
                   .Json = fmt::format(R"({{"CharacterLevelPacksSave": {{"CharacterLevelPacksSaveData": [{}, 7]}}}})",
                                       ThreeWon),
                   .Won = 3},
        DamageCase{.Name = "CoinsOfTheWrongKind",
                   .Json = R"({"EconomySaveData": {"Currencies": [{"Type": "Coins", "Value": "lots"}]},
                       "LivesSaveData": {"Lives": 2}})",
                   .Lives = 2},
        DamageCase{.Name = "NegativeCoinsAndLives",
                   .Json = R"({"EconomySaveData": {"Currencies": [{"Type": "Coins", "Value": -500}]},
                       "LivesSaveData": {"Lives": -5}})"},
        DamageCase{
            .Name = "ACurrencyTheGameHasNot",
            .Json = R"({"EconomySaveData": {"Currencies": [{"Type": "Coins", "Value": 80}, {"Type": 7, "Value": 5}]}})",
            .Coins = 80},
        DamageCase{.Name = "ABareNumber"}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace Pellmar::Testing
