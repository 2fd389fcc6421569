#include "drive/driver.h"
#include "economy/lives/lives_system_controller.h"
#include "save/cloud_save_data.h"
#include "save/local_save_data.h"
#include "save/player_save.h"

namespace Pellmar::Drive {
namespace {

/// Empty before "Main" has started; `Instance` would create a second one.
Ref<PlayerSave> LoadedSave() {
  const Ref<PlayerSave> save = Scenes::Find<PlayerSave>();
  return save && save->Initialized() ? save : nullptr;
}

const Command ShowSave("save", [](Driver& /*driver*/, Arguments& /*arguments*/, Data& answer) {
  const Ref<PlayerSave> save = LoadedSave();
  if (!save) throw std::runtime_error("The save has not been loaded yet");
  answer.Set("cloud", save->CloudView().Stored());
  // The parts that the last write copied into the copy of an earlier one.
  Data copied = Data::List();
  const CloudSaveData::Parts parts = CloudSaveData::LastCopied();
  for (std::size_t part = 0; part < parts.size(); ++part) {
    if (parts.test(part)) copied.Push(std::string(CloudSaveData::PartKey(part)));
  }
  answer.Set("copied", std::move(copied));
  answer.Set("local", save->Local().Stored());
});

}  // namespace

void AddSaveState(Data& state) {
  const Ref<PlayerSave> save = LoadedSave();
  // From a copy, because the look-up adds a missing entry.
  state.Set("coins",
            save ? Data(EconomySaveData(save->CloudView().EconomySaveData).GetCurrency(Currency::Coins)) : Data());
  // Not from the save, which holds -1 until the first life is lost.
  const auto lives = Scenes::Find<Gameplay::LivesSystemController>();
  state.Set("lives", lives ? Data(lives->Lives()) : Data());
}

}  // namespace Pellmar::Drive
