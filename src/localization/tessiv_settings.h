#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/namespaces.h"
#include "localization/hindi_corrector.h"

namespace CorvaneFramework::Tessiv {

/// Texts by key.
using TranslationTable = std::map<std::string, std::string, std::less<>>;

struct TessivLanguageData {
  std::string LanguageId;
  /// The language's own name for itself.
  std::string LanguageUI;
  /// The resource path of a JSON object of keys and texts.
  std::string LanguageTranslations;

  PELLMAR_FIELDS(LanguageId, LanguageUI, LanguageTranslations)
};

struct TessivFontData {
  std::string LanguageId;
  /// An installed family. The weight stays that of each text's style.
  std::string TmpFontAsset;
  /// Only for a Hindi font that cannot be shaped; see `HindiCorrector`.
  std::vector<GSUB> gsub;

  PELLMAR_FIELDS(LanguageId, TmpFontAsset, gsub)
};

/// What the game's settings and an event's own texts have in common: one table for each language.
class TessivLanguages {
 public:
  const std::vector<TessivLanguageData>& TessivLanguageDataList() const { return tessivLanguageDataList; }
  /// Null when there is none.
  const TessivLanguageData* GetTessivLanguageData(std::string_view id) const;
  /// Logs why and gives nothing when the language is unknown or names no table; throws `DamagedFile` when its table is
  /// missing or cannot be read.
  std::optional<TranslationTable> ReadTable(std::string_view id) const;
  /// For the check of all assets.
  void Check() const;

 protected:
  void IndexLanguages(Log::Level repeat_level);

  std::vector<TessivLanguageData> tessivLanguageDataList;
  std::map<std::string, TessivLanguageData, std::less<>> tessivLanguageDataDict;
  std::vector<std::string> blockedLanguagesList;
  /// These two name the sheet that translators work in.
  std::string deploymentId;
  std::string sheetName;

  PELLMAR_FIELDS(tessivLanguageDataList, blockedLanguagesList, deploymentId, sheetName)
};

/// The languages that the game ships, and their fonts.
class TessivSettings : public TessivLanguages {
  PELLMAR_CLASS(TessivSettings, TessivLanguages)

 public:
  static constexpr std::string_view Extension = ".languages.yaml";
  static std::shared_ptr<TessivSettings> Load(const AssetFile& file);

  TessivSettings() { sheetName = "Prod"; }

  void Init();
  const std::string& EditorLanguage() const { return editorLanguage; }
  /// Null when the language has no font of its own.
  const TessivFontData* GetTessivFont(std::string_view id) const;
  bool IsLanguageBlocked(std::string_view id) const;

 private:
  std::string editorLanguage = "en";
  std::vector<TessivFontData> tessivFontDataList;
  std::map<std::string, TessivFontData, std::less<>> tessivFontDataDict;

  PELLMAR_FIELDS(editorLanguage, tessivFontDataList)
};

/// The texts that come with one look of a live event. They stay in the language that was selected at `Init`.
class TessivAddressable : public TessivLanguages {
  PELLMAR_CLASS(TessivAddressable, TessivLanguages)

 public:
  static constexpr std::string_view Extension = ".texts.yaml";
  static std::shared_ptr<TessivAddressable> Load(const AssetFile& file);

  TessivAddressable() { sheetName = "EV_..."; }

  void Init();
  void InitLanguage(std::string_view language_id);

  std::optional<TranslationTable> Translations;
};

}  // namespace CorvaneFramework::Tessiv
