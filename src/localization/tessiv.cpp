/*
 * Holds the selected language and its translation table, and answers text lookups from them.
 * `Init` loads the settings, lists the shipped languages, picks one from the device's locale and
 * reads its table; until then lookups return an error text. Changing the language swaps the table
 * and raises an event for listeners. All functions share one state, which the reset phase puts
 * back to its defaults, so `Init` can run again afterwards.
 */
#include "localization/tessiv.h"

#include <algorithm>

#include "core/extensions/string_extensions.h"
#include "engine/core/app.h"
#include "engine/core/frame.h"
#include "engine/text/numbers.h"
#include "engine/text/text.h"

namespace CorvaneFramework::Tessiv::Tessiv {

namespace {

constexpr const char* defaultLanguage = "en";

struct State {
  // The ids from the settings' language list, without repeats, in the order of that list.
  std::vector<std::string> activeLanguages;
  std::string selectedLanguage = defaultLanguage;
  std::shared_ptr<TessivSettings> tessivSettings;
  // Empty until a table has been read. It can lag behind `selectedLanguage`, which is set
  // separately.
  std::optional<TranslationTable> translations;
  bool isInit = false;
};

State state;
const FrameHook Forget(Phase::Reset, [] { state = {}; });

bool IsActive(std::string_view id) {
  return std::ranges::find(state.activeLanguages, id) != state.activeLanguages.end();
}

// "de_DE" yields "de" when that is active. "pt_BR" fails as "pt", then matches as the full locale.
// Anything else falls back to the default, which is not itself checked against the active list.
std::string ShippedLanguageFor(const std::string& locale) {
  std::string language = locale.substr(0, locale.find('_'));
  if (IsActive(language)) return language;
  // Portuguese is the one language that ships by region.
  const bool is_regional = locale == "pt_BR" || locale == "pt_PT";
  return is_regional && IsActive(locale) ? locale : defaultLanguage;
}

// Blocking applies to this automatic choice alone; a blocked language remains active and can be
// selected by hand.
std::string DeviceLanguage() {
  const std::string language = ShippedLanguageFor(App::Launch().Locale);
  return state.tessivSettings->IsLanguageBlocked(language) ? defaultLanguage : language;
}

/// Every text then breaks its lines by the rules of the table's language, whether its words came by a key or not.
void LoadSelectedTable() {
  // The old table is replaced only once a new one has been read in full. If `ReadTable` gives
  // nothing or throws, the texts and the line-breaking language both stay as they were.
  if (auto table = state.tessivSettings->ReadTable(state.selectedLanguage)) {
    state.translations = std::move(table);
    Engine::Text::SetWordsLanguage(state.selectedLanguage);
  }
}

// The order matters: `Init` builds the index that `ReadTable` searches, and the active list must
// be filled before `DeviceLanguage` consults it.
void ApplySettings() {
  state.tessivSettings->Init();
  for (const TessivLanguageData& language : state.tessivSettings->TessivLanguageDataList()) {
    if (!IsActive(language.LanguageId)) state.activeLanguages.push_back(language.LanguageId);
  }
  state.selectedLanguage = DeviceLanguage();
  LoadSelectedTable();
}

std::string LookUp(std::string_view key, const std::optional<TranslationTable>& table) {
  if (!table) {
    Fault("[Tessiv] : Translations is null, check if Tessiv was initialised");
    return "Tessiv not initialised!";
  }
  if (const auto found = table->find(key); found != table->end()) return found->second;
  Fault("[Tessiv] : Key not present in translations - {}", key);
  // The returned text names the key, so a gap can be recognized on the screen.
  return fmt::format("{} not found!", key);
}

}  // namespace

void Init() {
  if (state.isInit) return;
  state.tessivSettings = Assets::Load<TessivSettings>(SettingsPath);
  if (state.tessivSettings) ApplySettings();
  // Set after the settings are applied, so a damaged table that throws on the way leaves `Init`
  // able to run again.
  state.isInit = true;
  TessivInitialisedEvent.Raise();
}

bool IsInitialised() {
  return state.isInit;
}

std::string DefaultLanguage() {
  return defaultLanguage;
}

std::string GetLocal(std::string_view key) {
  return LookUp(key, state.translations);
}

std::string GetLocal(std::string_view key, const Asset<TessivAddressable>& table) {
  return table.Get() != nullptr ? LookUp(key, table->Translations) : std::string();
}

std::string CountedKey(std::string_view key, long long count) {
  // For English and a count of 1 this tries "KEY#one", then "KEY#other".
  for (const std::string& form : {Engine::PluralCategory(GetSelectedUserLanguage(), count), std::string("other")}) {
    std::string counted = fmt::format("{}#{}", key, form);
    if (IsKeyExist(counted)) return counted;
  }
  return std::string(key);
}

std::string FormatCount(long long count) {
  return Engine::GroupedNumber(GetSelectedUserLanguage(), count);
}

std::string GetLocalCount(std::string_view key, long long count) {
  // The key is resolved first, so a fault names the bare key only when none of its forms exists
  // either.
  return StringExtensions::Replace(GetLocal(CountedKey(key, count)), "{X}", FormatCount(count));
}

bool IsKeyExist(std::string_view key) {
  return state.translations && state.translations->contains(key);
}

bool IsKeyExist(std::string_view key, const Asset<TessivAddressable>& table) {
  return table.Get() != nullptr && table->Translations && table->Translations->contains(key);
}

std::string GetLanguageUIText(std::string_view language_id) {
  // An active id comes from the same list that the settings have indexed, so the pointer is not
  // null here.
  if (IsActive(language_id)) return state.tessivSettings->GetTessivLanguageData(language_id)->LanguageUI;
  Log::Error("[Tessiv] : Language id not active - {}", language_id);
  return {};
}

const TessivFontData* GetSelectedFontForLanguage(std::string_view language_id) {
  // The settings are null before `Init`, and stay so when they could not be loaded.
  return state.tessivSettings ? state.tessivSettings->GetTessivFont(language_id) : nullptr;
}

const std::string& GetSelectedUserLanguage() {
  return state.selectedLanguage;
}

void ChangeSelectedLanguageId(const std::string& language_id) {
  if (!IsActive(language_id)) return;
  // Must come before the load, which reads the id from the state.
  state.selectedLanguage = language_id;
  // The game runs on in the table that it has.
  Guarded(LoadSelectedTable);
  TessivLanguageChangeEvent.Raise();
}

void SetSelectedLanguageId(const std::string& language_id) {
  state.selectedLanguage = language_id;
}

}  // namespace CorvaneFramework::Tessiv::Tessiv
