// The stored records: a launch that finds the input in the store, then the same text arriving from the cloud.
#include "fuzz/fuzz_support.h"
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

void ReadEverything(PlayerSave& save) {
  (void)save.Session();
  (void)save.Day();
  (void)save.Lives();
  (void)save.LastGainedLifeTime();
  (void)save.InfiniteLivesStartTime();
  (void)save.InfiniteLivesTime();
  (void)save.LastClaimedLifeTime();
  (void)save.LastClaimedCoinTime();
  (void)save.LastClaimedPrizeTime();
  (void)save.LastGoldenPigUnlock();
  (void)save.StarterPackOfferedTime();
  (void)save.LastGainedPackageDay();
  (void)save.LastNeighborHelpUsedTime();
  save.UpdateDailyPrizeClaimStreak();
  for (const Currency currency : EnumValues<Currency>()) (void)save.GetCurrency(currency);
  for (const PowerUpType type : EnumValues<PowerUpType>()) {
    TimeSpan remaining;
    (void)save.PowerUpsSave().GetPowerUpInfinite(type, remaining);
  }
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
  save.OnCloudSaveSync(text, std::string(CorvaneGames::Save::BasePlayerSave::CloudSource));
  save.OnCloudSaveSync(scrambled, std::string(CorvaneGames::Save::BasePlayerSave::CloudSource));
  Fuzz::ReadEverything(save);
  (void)CorvaneGames::Save::BasePlayerSave::GetEncryptedString(&save.Cloud());
  (void)CorvaneGames::Save::BasePlayerSave::GetEncryptedString(&save.Local());
  Fuzz::Finish();
  return 0;
}
