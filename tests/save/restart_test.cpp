// A launch merges the stored records into fresh ones, so a field without a merge rule would be lost every time.
#include <map>
#include <nlohmann/json.hpp>

#include "core/time/time_extensions.h"
#include "save/cloud_save_data.h"
#include "save/local_save_data.h"
#include "save/string_encrypt.h"
#include "support/save_test.h"

namespace Pellmar::Testing {
namespace {

/// Text fields are given a date, which serves as any other text too.
constexpr const char* SampleText = "02/03/2027 04:05:06";
constexpr int DeepestNesting = 12;

/// Offers `entry` to every empty list, map or optional; the lenient read keeps it where it has the right kind.
Data WithEntries(const Data& fresh, const Data& entry) {
  if (fresh.IsList() && fresh.Size() == 0) return Data::List({entry});
  if (fresh.IsMap() && fresh.Size() == 0) return Data::Map({{"1", entry}});
  if (fresh.IsNull()) return entry;
  if (fresh.IsList()) return Data::List({WithEntries(fresh[0], entry)});
  if (!fresh.IsMap()) return fresh;
  Data map = Data::Map();
  for (const auto& [key, value] : fresh.Entries()) map.Set(key, WithEntries(value, entry));
  return map;
}

Data WithOtherValues(const Data& fresh) {
  if (fresh.IsBool()) return !fresh.AsBool();
  if (fresh.IsNumber()) return fresh.AsDouble() == 2 ? 1 : 2;
  if (fresh.IsString()) return SampleText;
  if (fresh.IsList() && fresh.Size() > 0) return Data::List({WithOtherValues(fresh[0])});
  if (!fresh.IsMap()) return fresh;
  Data map = Data::Map();
  for (const auto& [key, value] : fresh.Entries()) map.Set(key, WithOtherValues(value));
  return map;
}

/// Learns the shape of the record from its field tables alone, and moves every field off its default.
void FillEveryField(BaseSaveData& record) {
  const auto read = [&record](const Data& data) { ReadData<Object>(data, record, {.Lenient = true}); };
  for (int depth = 0; depth < DeepestNesting; ++depth) {
    for (const Data& entry : {Data::Map(), Data::List(), Data(1), Data(true), Data(SampleText)}) {
      read(WithEntries(ToData<Object>(record), entry));
    }
  }
  read(WithOtherValues(ToData<Object>(record)));
}

void Flatten(const Data& data, const std::string& path, std::map<std::string, std::string>& fields) {
  const bool is_computed = path.ends_with(".ActiveTasks") || path.ends_with(".TodaysTasks");
  EXPECT_FALSE(data.IsList() && data.Size() == 0 && !is_computed) << path << " could not be filled";
  if (data.IsList()) {
    for (const Data& item : data.Items()) Flatten(item, path + "[]", fields);
  } else if (data.IsMap()) {
    for (const auto& [key, value] : data.Entries()) Flatten(value, path + "." + key, fields);
  } else {
    fields[path] += data.ToJson();
  }
}

std::map<std::string, std::string> AllFields(const PlayerSave& save) {
  std::map<std::string, std::string> fields;
  Flatten(ToData<Object>(save.Cloud()), "Cloud", fields);
  Flatten(ToData<Object>(save.Local()), "Local", fields);
  return fields;
}

TEST_F(SaveTest, EveryStoredFieldSurvivesARestartButThese) {
  const std::vector<std::string> intended_losses = {
      // Each write sets these afresh, and only the cloud record's.
      "Cloud.SaveTime",
      "Cloud.SaveVersion",
      "Local.SaveTime",
      "Local.SaveVersion",
      // These hold for one run.
      "Cloud.CharacterLevelPacksSave.CharacterLevelPacksSaveData[].Levels[].Played",
      "Cloud.PlayerStatSaveData.LivesLost",
      "Cloud.PowerUpsSaveData.PowerUpsData[].CachedInfiniteStartedTimeStamp",
  };
  FillEveryField(Saved().Cloud());
  FillEveryField(Saved().Local());
  // The game has one currency, and an amount of any other is not kept.
  for (Save::CurrencyData& currency : Saved().Cloud().EconomySaveData.Currencies) currency.Type = Currency::Coins;
  const auto before = AllFields(Saved());
  Relaunch();
  auto after = AllFields(Saved());

  std::vector<std::string> lost;
  for (const auto& [path, value] : before) {
    if (after[path] != value) lost.push_back(path);
  }
  EXPECT_THAT(lost, testing::UnorderedElementsAreArray(intended_losses));
}

/// A write stores the text of a copy made on the frame, written straight from the record's data: it must be the text
/// that the JSON library itself writes for the record, which stored saves hold, and the copy must miss nothing.
TEST_F(SaveTest, AFullRecordIsStoredAsTheJsonLibraryWritesIt) {
  FillEveryField(Saved().Cloud());
  FillEveryField(Saved().Local());
  Saved().Cloud().UaSource = "Zoë's \"ad\"\\\t\x01";
  for (const BaseSaveData* record :
       {static_cast<const BaseSaveData*>(&Saved().Cloud()), static_cast<const BaseSaveData*>(&Saved().Local())}) {
    const std::string stored = PlayerSave::GetEncryptedString(record);
    EXPECT_EQ(PlayerSave::GetEncryptedString(record->Snapshot().get()), stored);
    const std::string json = StringEncrypt::Decrypt(stored);
    EXPECT_EQ(
        nlohmann::ordered_json::parse(json).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
        json);
  }
}

/// A write makes its copy in the copy of an earlier one, which may hold more or less than the record now does.
TEST_F(SaveTest, ACopyMadeInAnEarlierCopyHoldsTheRecordAsItIsNow) {
  FillEveryField(Saved().Cloud());
  const CloudSaveData empty;
  std::unique_ptr<BaseSaveData> copy = empty.Snapshot();
  Saved().Cloud().SnapshotInto(copy);
  EXPECT_EQ(PlayerSave::GetEncryptedString(copy.get()), PlayerSave::GetEncryptedString(&Saved().Cloud()));
  empty.SnapshotInto(copy);
  EXPECT_EQ(PlayerSave::GetEncryptedString(copy.get()), PlayerSave::GetEncryptedString(&empty));
}

/// A clock set back while the game was closed moves every timed window back with it, so that none starts again.
TEST(StoredWindows, MoveBackAsFarAsTheClockWent) {
  const DateTime start(2027, 3, 1, 10, 0, 0);
  const TimeSpan year = TimeSpan::FromDays(365);
  const std::string stamp = TimeExtensions::ToStringInvariant(start);
  CloudSaveData record;
  std::string& infinite = record.PowerUpsSaveData.GetPowerUpData(PowerUpType::Magnet).InfiniteStartedTimeStamp;
  record.PowerUpsSaveData.GetPowerUpData(PowerUpType::Magnet).Infinite = true;
  const std::map<std::string, std::string*> windows{
      {"unlimited booster", &infinite},
      {"unlimited lives", &record.LivesSaveData.InfinteLivesStartTimeStamp},
      {"next life", &record.LivesSaveData.LastLiveGainedTimestamp},
      {"life prize", &record.LivesSaveData.LastLiveClaimedTimestamp},
      {"coin prize", &record.EconomySaveData.LastCoinClaimedTimestamp},
      {"random prize", &record.PrizeSaveData.LastPrizeClaimedTimestamp},
      {"starter offer", &record.StarterPackData.StarterPackNotCollectedTimeStamp},
      {"neighbour's help", &record.NeighborHelpData.LastUsedTimeStamp},
      {"golden pig", &record.ComboPigSaveData.LastGoldenPigUnlock}};
  for (const auto& [name, field] : windows) *field = stamp;
  record.MoveWindowsBack(year);
  for (const auto& [name, field] : windows) {
    EXPECT_EQ(TimeExtensions::TryParseDateTime(*field), start - year) << name;
  }
}

}  // namespace
}  // namespace Pellmar::Testing
