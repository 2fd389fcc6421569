/*
 * Holds each pack's levels, replaces them with a downloaded file when that passes the checks, and
 * finds packs by place or id. A pack reads its bundled file at the first Pack() call. ApplyJson
 * starts a download through GetConfigValue, whose text goes to ApplyLevelFile; there it is read
 * into a copy, tested by ProblemAsReplacement and only then stored, here and in the listed entry.
 * The look-ups in the pack list go through PackAt, so they too can trigger the first read.
 */
#include "gameplay/levels/character_levels_data.h"

#include <set>

#include "config/remote_config_controller.h"
#include "core/files/file_system.h"
#include "engine/net/http.h"
#include "gameplay/levels/level_controller.h"
#include "platform/service_settings.h"
#include "save/records/record.h"
#include "services/online/downloader.h"

namespace Pellmar::Gameplay {
namespace {

std::optional<std::string> IdOf(const CharacterLevelPack* pack) {
  return pack != nullptr ? std::optional(pack->PackID) : std::nullopt;
}

}  // namespace

PELLMAR_REGISTER(CharacterLevelsData)
PELLMAR_REGISTER(CharacterLevelPacksData)

const CharacterLevelPack& CharacterLevelsData::Pack() {
  // The flag is set before reading, so the bundled file is tried at most once; with no levelFile
  // the pack stays as its fields filled it.
  if (!std::exchange(loaded_, true) && !levelFile.empty()) {
    try {
      ReadData(Data::ParseJson(Assets::ReadText(levelFile, ".json"))["levelsData"], levelsData);
    } catch (const DataError& error) {
      throw DamagedFile(levelFile, ".json", error.what());
    }
  }
  return levelsData;
}

// The text passed in is ignored: the file name is read through GetCurrentLevelsAB, and the
// reference is tested because the download may answer late.
void CharacterLevelsData::ApplyJson(const std::string& /*json*/) {
  GetConfigValue([self = Ref(this)](const std::string& text) {
    if (self && !text.empty()) self->ApplyLevelFile(text);
  });
}

void CharacterLevelsData::GetConfigValue(std::function<void(const std::string&)> callback) const {
  const std::string host = ServiceSettings::Get("level_server");
  const std::string file = GetCurrentLevelsAB().value_or("");
  if (host.empty()) return;
  // The name becomes part of the URL, so one holding ".." is refused wherever that stands, as in
  // "a..b".
  if (!FileSystem::IsPlainFileName(file) || file.find("..") != std::string::npos)
    return Log(fmt::format("\"{}\" is no name of a level file", file));
  const std::string url = fmt::format("{}{}{}", host, SERVER_CONFIG_PATH, Http::Escape(file));
  Online::Downloader::DownloadText(url, "Levels", std::move(callback));
}

std::optional<std::string> CharacterLevelsData::GetCurrentLevelsAB() const {
  return RemoteConfigController::Instance()->GetValueString(ConfigID(), RemoteConfigPlattform);
}

void CharacterLevelsData::ApplyLevelFile(const std::string& text) {
  // What the text leaves out keeps its bundled value; nothing but the levels is taken from it.
  CharacterLevelPack downloaded = Pack();
  try {
    const Data file = Data::ParseJson(text);
    if (!file.IsMap() || file.Find("levelsData") == nullptr) file.Fail("expected an object with \"levelsData\"");
    ReadData(file["levelsData"], downloaded, {.Lenient = true});
  } catch (const DataError& error) {
    return Log(error.what());
  }
  if (const std::string problem = ProblemAsReplacement(downloaded); !problem.empty())
    return Log("The downloaded levels are set aside: " + problem);
  // The Pack() call above has set loaded_, so no later call reads the bundled file over these
  // levels.
  levelsData = std::move(downloaded);
  // The entry in the list may be another object than this one, so it gets the same levels and is
  // marked loaded, or its first Pack() would bring back the bundled ones.
  const auto packs = RefAs<CharacterLevelPacksData>(characterLevelPacksData.Get());
  if (const auto* entry = packs ? EntryAt(packs->CharacterLevelPacks, characterIndex) : nullptr) {
    (*entry)->levelsData = levelsData;
    (*entry)->loaded_ = true;
  }
}

std::string CharacterLevelsData::ProblemAsReplacement(const CharacterLevelPack& downloaded) {
  const CharacterLevelPack& bundled = Pack();
  if (downloaded.PackID != bundled.PackID)
    return fmt::format("they are of the pack \"{}\", not \"{}\"", downloaded.PackID, bundled.PackID);
  if (downloaded.NumberOfLevels() != bundled.NumberOfLevels())
    return fmt::format("they are {} levels, not {}", downloaded.NumberOfLevels(), bundled.NumberOfLevels());
  if (std::string problem = downloaded.Problem(); !problem.empty()) return problem;
  // The same count, known numbers and no repeats together make the same set: against levels 1, 2,
  // 3, a file with 1, 3, 3 stops at the second 3.
  std::set<int> numbers;
  for (const LevelData& level : downloaded.Levels) {
    if (!bundled.HasLevel(level.LevelNo)) return fmt::format("the pack has no level {}", level.LevelNo);
    // Of as many levels, one given twice leaves another out.
    if (!numbers.insert(level.LevelNo).second) return fmt::format("level {} is given twice", level.LevelNo);
    for (const PlayerSkill skill : EnumValues<PlayerSkill>()) {
      std::string problem = LevelModel::Unwinnable(level, LevelController::ItemsData(), skill,
                                                   LevelController::ShouldSpawnBasedOnPlayerSkill);
      if (!problem.empty()) return problem;
    }
  }
  return {};
}

const CharacterLevelPack* CharacterLevelPacksData::GetCharacterLevelPack(int pack_number) const {
  const CharacterLevelPack* pack = PackAt(pack_number);
  if (pack == nullptr) Log(fmt::format("No Pack with number: {}", pack_number));
  return pack;
}

const CharacterLevelPack* CharacterLevelPacksData::GetCharacterLevelPack(const std::string& pack_id) const {
  return PackAt(GetPackIndex(pack_id));
}

int CharacterLevelPacksData::GetPackIndex(const std::string& pack_id) const {
  for (int index = 0; index < NumberOfPacks(); ++index) {
    // PackAt loads a pack on first use, so the search reads the level files of the packs up to the
    // match.
    if (PackAt(index)->PackID == pack_id) return index;
  }
  return -1;
}

const CharacterLevelPack* CharacterLevelPacksData::NextPack(const std::string& pack_id) const {
  // An unknown id has index -1, and adding 1 would give the first pack, hence the HasPack test.
  const CharacterLevelPack* pack = HasPack(pack_id) ? PackAt(GetPackIndex(pack_id) + 1) : nullptr;
  if (pack == nullptr) Log("No next Pack");
  return pack;
}

const CharacterLevelPack* CharacterLevelPacksData::PreviousPack(const std::string& pack_id) const {
  // No such test is needed here: the first pack leads to -1 and an unknown id to -2, both outside
  // the list.
  const CharacterLevelPack* pack = PackAt(GetPackIndex(pack_id) - 1);
  if (pack == nullptr) Log("No previous Pack");
  return pack;
}

std::optional<std::string> CharacterLevelPacksData::NextPackID(const std::string& pack_id) const {
  return IdOf(NextPack(pack_id));
}

std::optional<std::string> CharacterLevelPacksData::PreviousPackID(const std::string& pack_id) const {
  return IdOf(PreviousPack(pack_id));
}

int CharacterLevelPacksData::TotalLevelCount(const std::string& pack_id, int level_id) const {
  // For level 5 of the third pack, after packs of 10 and 20 levels, this gives 35; an unknown id
  // adds nothing.
  int count = level_id;
  for (int index = GetPackIndex(pack_id) - 1; index >= 0; --index) count += PackAt(index)->NumberOfLevels();
  return count;
}

std::optional<std::string> CharacterLevelPacksData::GetCurrentLevelsAB(const std::string& pack_id) const {
  const auto* entry = EntryAt(CharacterLevelPacks, GetPackIndex(pack_id));
  return entry != nullptr ? (*entry)->GetCurrentLevelsAB() : std::nullopt;
}

const CharacterLevelPack* CharacterLevelPacksData::PackAt(int index) const {
  const auto* entry = EntryAt(CharacterLevelPacks, index);
  return entry != nullptr ? &(*entry)->Pack() : nullptr;
}

}  // namespace Pellmar::Gameplay
