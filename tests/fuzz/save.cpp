// The stored records: a launch that finds the input in the store, then the same text arriving from the cloud. What
// is read must be what the game itself could have stored, and one unreadable entry more must lose nothing.
#include "fuzz/save_checks.h"
#include "save/cloud_save_data.h"
#include "save/local_save_data.h"
#include "save/player_save.h"
#include "save/records/power_ups_save_data.h"
#include "save/save_service.h"
#include "save/string_encrypt.h"
#include "types/currency.h"

namespace Pellmar::Fuzz {
namespace {

struct StoredText : CorvaneGames::Save::NullSaveService {
  explicit StoredText(std::string text) : text(std::move(text)) {}
  std::string GetSave() const override { return text; }
  std::string text;
};

/// The same data with one entry that nothing can read at the front of every list of records and every map. Lists of
/// numbers are left alone: a fixed number of them is read whole or not at all.
Data WithUnreadableEntries(const Data& data) {
  const Data unreadable = Data::List({Data::List({7})});
  if (data.IsList()) {
    Data list = data.Size() > 0 && data[0].IsMap() ? Data::List({unreadable}) : Data::List();
    for (const Data& item : data.Items()) list.Push(WithUnreadableEntries(item));
    return list;
  }
  if (!data.IsMap()) return data;
  Data map = Data::Map({{"\x01", unreadable}});
  for (const auto& [key, value] : data.Entries()) map.Set(key, WithUnreadableEntries(value));
  return map;
}

/// A record read from `json`, as a launch reads it.
Data Read(const Data& json) {
  CloudSaveData record;
  (void)PlayerSave::GetDecryptedObject(CorvaneGames::Save::StringEncrypt::Encrypt(json.ToJson()), record);
  return ToData<Object>(record);
}

void RequireEntriesReadOneByOne(const std::string& text) {
  std::optional<Data> json;
  try {
    json = Data::ParseJson(text);
  } catch (const DataError&) {
    return;
  }
  if (!json->IsMap()) return;
  Require(Read(WithUnreadableEntries(*json)) == Read(*json), "one unreadable entry changed what else was read");
}

}  // namespace
}  // namespace Pellmar::Fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Pellmar;
  Fuzz::Prepare();
  const std::string text = Fuzz::Text(data, size);
  // The input as it is stored (scrambled or not), and as the plain JSON of a scrambled record.
  const std::string scrambled = CorvaneGames::Save::StringEncrypt::Encrypt(text);
  PlayerSave& save = *PlayerSave::Instance();
  save.Initialize(std::make_shared<Fuzz::StoredText>(scrambled), std::make_shared<Fuzz::StoredText>(text));
  Fuzz::ReadEverything(save);
  Fuzz::RequireNoNegativeCounts(save);
  save.OnCloudSaveSync(text, std::string(CorvaneGames::Save::BasePlayerSave::CloudSource));
  save.OnCloudSaveSync(scrambled, std::string(CorvaneGames::Save::BasePlayerSave::CloudSource));
  Fuzz::ReadEverything(save);
  Fuzz::RequireNoNegativeCounts(save);
  Fuzz::RequireEntriesReadOneByOne(text);
  (void)CorvaneGames::Save::BasePlayerSave::GetEncryptedString(&save.Cloud());
  (void)CorvaneGames::Save::BasePlayerSave::GetEncryptedString(&save.Local());
  Fuzz::Finish();
  return 0;
}
