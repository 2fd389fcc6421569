/*
 * Keeps one message table for each language and answers lookups in the current one. Folders are
 * merged into the shared tables, and the first load also chooses the language, from the stored
 * choice or the device's locale. A lookup made before that chooses it too. Failed lookups return a
 * marker text instead of throwing, so callers get something to show.
 */
#include "localization/localization_manager.h"

#include <cctype>
#include <optional>
#include <sstream>

#include "engine/core/app.h"
#include "engine/core/assets.h"
#include "engine/core/frame.h"
#include "engine/store/store.h"

namespace CorvaneFramework::Tessiv {

IdiomData::IdiomData(std::string language_name, std::string_view text) : language(std::move(language_name)) {
  Add(text);
}

void IdiomData::Add(std::string_view text) {
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    const std::size_t tab = line.find('\t');
    // Skips lines with no tab, an empty code or an empty message. Only the first tab separates, so
    // later ones stay in the message.
    if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) continue;
    // `emplace` leaves an existing code alone, so between two folders the one added first wins.
    // Codes are normalized here and again at lookup, so the two always match.
    messageCodesToMessages.emplace(StandarizeString(line.substr(0, tab)), line.substr(tab + 1));
  }
}

std::string IdiomData::GetMessage(std::string_view code) const {
  const auto found = messageCodesToMessages.find(StandarizeString(code));
  if (found != messageCodesToMessages.end()) return found->second;
  Log::Warning("Missing: {}", code);
  return "?";
}

std::string IdiomData::StandarizeString(std::string_view text) {
  std::string standard;
  // `std::tolower` is undefined for negative values, hence the unsigned type. "Rate Us" becomes
  // "rateus".
  for (const unsigned char character : text) {
    if (character != ' ') standard += static_cast<char>(std::tolower(character));
  }
  return standard;
}

namespace LocalizationManager {
namespace {

constexpr const char* defaultLanguage = "en";
constexpr std::string_view FileExtension = ".tsv";
constexpr std::string_view StoredLanguageKey = "Language";

// Empty until a language is chosen, which is what triggers the choice on the first load or lookup.
std::optional<std::string> userLanguage;
std::map<std::string, IdiomData> IdiomsData;

const FrameHook Forget(Phase::Reset, [] {
  userLanguage.reset();
  IdiomsData.clear();
});

}  // namespace

void AddLocalization(std::string_view folder) {
  for (const SupportedLanguages valid : EnumValues<SupportedLanguages>()) {
    const std::string language = EnumName(valid);
    const std::string path = fmt::format("{}/{}", folder, language);
    if (Assets::Find(path, FileExtension) == nullptr) continue;
    // Creates an empty table only when the language has none yet, then adds to it, so a second
    // folder extends the first.
    IdiomsData.try_emplace(language, language, "").first->second.Add(Assets::ReadText(path, FileExtension));
  }
  Log::Info("[Localization] Added Localization with: {} languages detected", IdiomsData.size());
  if (!userLanguage) FindDeviceLanguage();
}

void FindDeviceLanguage() {
  const std::string& locale = App::Launch().Locale;
  // "pt_BR" gives "pt". Without an underscore `find` returns `npos`, and the whole locale is kept.
  const std::string device_language = locale.substr(0, locale.find('_'));
  userLanguage = defaultLanguage;
  // The first candidate with a table wins. For "pt_BR" the bare "pt" never has one, as it is not a
  // supported language, so the full locale is what matches.
  for (const std::string& candidate : {Store::GetString(StoredLanguageKey), device_language, locale}) {
    if (!IdiomsData.contains(candidate)) continue;
    userLanguage = candidate;
    break;
  }
  Log::Info("[Localization] Current Language is {}", CurrentLanguage());
}

std::string CurrentLanguage() {
  return userLanguage.value_or(defaultLanguage);
}

void ForceLanguage(const std::string& language) {
  if (IdiomsData.contains(language)) {
    userLanguage = language;
  } else {
    Log::Info("Could not force {}, code is not present", language);
  }
}

std::string GetMessage(const std::string& language, const std::string& code) {
  const auto found = IdiomsData.find(language);
  return found != IdiomsData.end() ? found->second.GetMessage(code) : "--localization error: language invalid--";
}

std::string GetMessage(const std::string& code, bool remove_new_line) {
  if (!userLanguage) FindDeviceLanguage();
  std::string message = GetMessage(CurrentLanguage(), code);
  // Lines were split at '\n' alone, so a message from a file with CRLF endings can still carry a
  // '\r'.
  if (remove_new_line) std::erase_if(message, [](char character) { return character == '\n' || character == '\r'; });
  return message;
}

}  // namespace LocalizationManager
}  // namespace CorvaneFramework::Tessiv
