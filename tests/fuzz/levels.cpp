// A pack's level file: read as the bundled file is, laid over a pack as a downloaded one is, and then asked for what a
// level load asks of it.
#include "fuzz/fuzz_support.h"
#include "gameplay/levels/character_levels_data.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Pellmar;
  using namespace Pellmar::Gameplay;
  Fuzz::Prepare();
  const std::string text = Fuzz::Text(data, size);

  CharacterLevelPack read;
  try {
    ReadData(Data::ParseJson(text)["levelsData"], read);
  } catch (const DataError&) {
  }
  const CharacterLevelPack& bundled = read;

  CharacterLevelsData downloaded;
  downloaded.ApplyLevelFile(text);
  const ItemsData& items = LevelController::ItemsData();
  for (const CharacterLevelPack* pack : {&bundled, &downloaded.Pack()}) {
    // The game plays only packs without one; the shipped ones are checked by their tests.
    if (!pack->Problem().empty()) continue;
    (void)pack->LastLevel();
    for (const LevelData& level : pack->Levels) {
      (void)pack->GetLevel(level.LevelNo);
      (void)level.TotalItemCount();
      for (const PlayerSkill skill : EnumValues<PlayerSkill>()) {
        (void)LevelModel::GetObjectives(level, items, skill, LevelController::ShouldSpawnBasedOnPlayerSkill, false);
      }
    }
  }
  Fuzz::Finish();
  return 0;
}
