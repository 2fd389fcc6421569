/*
 * Loads the language settings and an event's own texts, and reads translation tables from JSON.
 * Both kinds of asset share a base that indexes their languages by id, and `Init` has to build
 * that index before any table can be read through it. Settings add fonts and blocked languages,
 * while an event asset also reads its table at once, for the language selected at that moment.
 * Damaged files surface as `DamagedFile`, with the path and the reason.
 */
#include "localization/tessiv_settings.h"

#include <algorithm>

#include "localization/tessiv.h"

namespace CorvaneFramework::Tessiv {

namespace {

constexpr std::string_view TableExtension = ".json";

// `std::less<>` allows a search by `std::string_view` without building a string.
template <class Record>
using RecordsById = std::map<std::string, Record, std::less<>>;

// The first record of an id wins; each later one is reported at the given level and left out. The
// index holds copies, so changes to the list show only after indexing again.
template <class Record>
RecordsById<Record> IndexById(const std::vector<Record>& records, std::string_view kind, Log::Level repeat_level) {
  RecordsById<Record> index;
  for (const Record& record : records) {
    if (index.emplace(record.LanguageId, record).second) continue;
    Log::Write(repeat_level,
               fmt::format("[Tessiv] : Language id is repeated in {}. LanguageId:{}", kind, record.LanguageId));
  }
  return index;
}

template <class Record>
const Record* FindById(const RecordsById<Record>& index, std::string_view id) {
  // The pointer leads into the index and is valid only until that index is rebuilt.
  const auto found = index.find(id);
  return found == index.end() ? nullptr : &found->second;
}

// Turns a parse or type error into `DamagedFile`, so the report names the table. One text of the
// wrong type rejects the whole table.
TranslationTable ParseTable(const std::string& path) {
  try {
    const Data json = Data::ParseJson(Assets::ReadText(path, TableExtension));
    TranslationTable table;
    for (const auto& [key, text] : json.Entries()) table.emplace(key, text.AsString());
    return table;
  } catch (const DataError& error) {
    throw DamagedFile(path, TableExtension, error.what());
  }
}

}  // namespace

PELLMAR_ASSET_KIND(TessivSettings)
PELLMAR_ASSET_KIND(TessivAddressable)

const TessivLanguageData* TessivLanguages::GetTessivLanguageData(std::string_view id) const {
  return FindById(tessivLanguageDataDict, id);
}

std::optional<TranslationTable> TessivLanguages::ReadTable(std::string_view id) const {
  const TessivLanguageData* language = GetTessivLanguageData(id);
  if (language == nullptr) {
    Log::Error("[Tessiv] : Language data in settings is null. LanguageId:{})", id);
    return std::nullopt;
  }
  if (language->LanguageTranslations.empty()) {
    Log::Error("[Tessiv] : Translation text asset is null.");
    return std::nullopt;
  }
  // A table that is named but gone, or is no plain file, is as damaged as one cut short.
  return ParseTable(language->LanguageTranslations);
}

void TessivLanguages::Check() const {
  for (const TessivLanguageData& language : tessivLanguageDataList) {
    // Each table is guarded separately, so that one damaged file does not end the check of the
    // rest. Walking the list instead of the index needs no `Init` and also covers repeated ids.
    Guarded([&] { ParseTable(language.LanguageTranslations); });
  }
}

void TessivLanguages::IndexLanguages(Log::Level repeat_level) {
  tessivLanguageDataDict = IndexById(tessivLanguageDataList, "language data", repeat_level);
}

std::shared_ptr<TessivSettings> TessivSettings::Load(const AssetFile& file) {
  try {
    return std::make_shared<TessivSettings>(file.Yaml().As<TessivSettings>());
  } catch (const DataError& error) {
    // Without its list of languages the game has no text to show.
    throw DamagedFile(file.Path, file.Extension, error.what());
  }
}

void TessivSettings::Init() {
  // A repeated id is an error in the game's own settings, but only a warning in an event's texts.
  IndexLanguages(Log::Level::Error);
  tessivFontDataDict = IndexById(tessivFontDataList, "language font data", Log::Level::Error);
}

const TessivFontData* TessivSettings::GetTessivFont(std::string_view id) const {
  return FindById(tessivFontDataDict, id);
}

bool TessivSettings::IsLanguageBlocked(std::string_view id) const {
  return std::ranges::find(blockedLanguagesList, id) != blockedLanguagesList.end();
}

std::shared_ptr<TessivAddressable> TessivAddressable::Load(const AssetFile& file) {
  return std::make_shared<TessivAddressable>(file.Yaml().As<TessivAddressable>());
}

void TessivAddressable::Init() {
  // Indexing comes first because `InitLanguage` finds its table through the index.
  IndexLanguages(Log::Level::Warning);
  InitLanguage(Tessiv::GetSelectedUserLanguage());
}

void TessivAddressable::InitLanguage(std::string_view language_id) {
  // When the event has no table for the language, `Translations` keeps its earlier value, which is
  // empty at first.
  if (auto table = ReadTable(language_id)) Translations = std::move(table);
}

}  // namespace CorvaneFramework::Tessiv
