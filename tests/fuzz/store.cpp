// The store file itself, damaged: a store that the game wrote, with the input laid over its bytes. The game opens it,
// or sets it aside and starts anew, or refuses it as another version's; what it reads is what the game itself could
// have stored, and the next launch finds nothing more to set aside.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/store/store.h"
#include "fuzz/save_checks.h"
#include "save/cloud_save_data.h"
#include "save/local_save_data.h"

namespace Pellmar::Fuzz {
namespace {

namespace fs = std::filesystem;

fs::path StorePath() {
  return fs::path(App::DataFolder()) / "store.db";
}

/// A player's store of some coins and lives, as the game leaves it on a quit.
std::string SoundStore() {
  Store::Open(App::DataFolder());
  PlayerSave& save = *PlayerSave::Instance();
  save.InitializeFromStore();
  save.SetCurrency(Currency::Coins, 12'345);
  save.SetLives(3);
  Store::SetString(PlayerSave::CloudKey, PlayerSave::GetEncryptedString(&save.Cloud()));
  Store::SetString(PlayerSave::LocalKey, PlayerSave::GetEncryptedString(&save.Local()));
  Finish();
  std::ifstream file(StorePath(), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

/// Each three bytes of the input overwrite one byte of the file: two say where, in steps of its length, and one what.
/// A byte left over cuts the file short, at as many 256ths of its length.
std::string Damaged(std::string file, const uint8_t* data, size_t size) {
  for (size_t at = 0; at + 3 <= size; at += 3) {
    const size_t where = (static_cast<size_t>(data[at]) << 8U | data[at + 1]) * file.size() / 65'536;
    file[where] = static_cast<char>(data[at + 2]);
  }
  if (size % 3 != 0) file.resize(static_cast<size_t>(data[size - 1]) * file.size() / 256);
  return file;
}

/// Whether the launch found the store; one of another version is refused, and then left as it was.
bool Launch() {
  try {
    Store::Open(App::DataFolder());
  } catch (const StoreError& error) {
    Require(std::string_view(error.what()).find("another version") != std::string_view::npos, error.what());
    return false;
  }
  PlayerSave& save = *PlayerSave::Instance();
  save.InitializeFromStore();
  ReadEverything(save);
  RequireNoNegativeCounts(save);
  return true;
}

}  // namespace
}  // namespace Pellmar::Fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Pellmar;
  namespace fs = std::filesystem;
  Fuzz::Prepare();
  static const std::string sound = Fuzz::SoundStore();
  for (const auto& entry : fs::directory_iterator(App::DataFolder())) fs::remove_all(entry.path());
  std::ofstream(Fuzz::StorePath(), std::ios::binary) << Fuzz::Damaged(sound, data, size);

  if (Fuzz::Launch()) {
    Fuzz::Require(Store::Save(), "the store that the launch made cannot be written");
    Fuzz::Finish();
    Fuzz::Require(Fuzz::Launch(), "the store that the launch made is refused");
    Fuzz::Require(Store::SetAsideCopies().empty(), "the launch after the damage set something aside too");
  }
  Fuzz::Finish();
  return 0;
}
