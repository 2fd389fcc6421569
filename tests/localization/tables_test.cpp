#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <set>
#include <sstream>

#include "engine/text/font.h"
#include "engine/text/numbers.h"
#include "engine/text/utf8.h"
#include "localization/tessiv.h"
#include "localization/tessiv_keys.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

constexpr const char* RatingFolder = "Rating Localization/";
constexpr int TextWeight = 700;
/// What the event popups and the scheduler read from an event's own table.
constexpr std::array EventKeys{"TITLE", "EVENT_DESCRIPTION", "EVENT_COMPLETED", "EVENT_FINISHED"};

std::set<std::string> PlaceholdersIn(const std::string& text) {
  std::set<std::string> names;
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    names.insert(text.substr(open, text.find('}', open) - open + 1));
  }
  return names;
}

/// The rating screen's file: a code, a tab and a message on each line.
TranslationTable ReadRatingTable(const std::string& language) {
  TranslationTable table;
  std::istringstream lines(Assets::ReadText(RatingFolder + language, ".tsv"));
  for (std::string line; std::getline(lines, line);) {
    EXPECT_EQ(line.find('\r'), std::string::npos) << language << " has a carriage return in " << line;
    const std::size_t tab = line.find('\t');
    if (tab != std::string::npos) table.emplace(line.substr(0, tab), line.substr(tab + 1));
  }
  return table;
}

/// Nothing falls back, so every shipped language needs every English key, with the same placeholders, and an empty
/// text would show nothing without any other sign.
/// The forms of a counted key (`KEY#few`) are each language's own.
void ExpectWholeTranslation(const TranslationTable& english, const TranslationTable& table) {
  const auto keys = [](const TranslationTable& of) {
    return std::ranges::count_if(of, [](const auto& entry) { return entry.first.find('#') == std::string::npos; });
  };
  EXPECT_EQ(keys(table), keys(english));
  for (const auto& [key, text] : english) {
    if (key.find('#') != std::string::npos) continue;
    EXPECT_TRUE(table.contains(key) && PlaceholdersIn(table.at(key)) == PlaceholdersIn(text)) << key;
    EXPECT_TRUE(text.empty() || (table.contains(key) && !table.at(key).empty())) << key << " is empty";
  }
}

/// The keys that the game fills with a count of things: every achievement's but the tower level's, the fail screen's
/// boxes, and the few that code counts into.
bool Counted(const std::string& key, const std::string& english_text) {
  const bool achievement =
      key.starts_with("ACH_") && english_text.find("{X}") != std::string::npos && key != "ACH_THE_ARCHITECT_DESC";
  return achievement || key == "BOXES" || key == "GOLDEN_PIG_LOCKED" || key == "SHOPPING_RUN_ROUND_DESC" ||
         key == "TYPE_X_CHARACTERS" || key == "X_HEART_LOST";
}

/// `KEY#few` is the form of `KEY` for the counts that the language's rules call "few". A key with forms has one for
/// every form the language tells apart ("other" may be the key itself), and Arabic, whose noun changes from two, three
/// and eleven on, has them for every counted key.
void ExpectPluralForms(const std::string& language, const TranslationTable& english, const TranslationTable& table) {
  const std::vector<std::string> categories = Engine::PluralCategories(language);
  std::set<std::string> with_forms;
  for (const auto& [key, text] : table) {
    const std::size_t hash = key.find('#');
    if (hash == std::string::npos) continue;
    const std::string base = key.substr(0, hash);
    with_forms.insert(base);
    EXPECT_THAT(categories, ::testing::Contains(key.substr(hash + 1))) << key;
    ASSERT_TRUE(english.contains(base)) << key << " is the form of no key";
    for (const std::string& name : PlaceholdersIn(text)) {
      EXPECT_THAT(PlaceholdersIn(english.at(base)), ::testing::Contains(name)) << key;
    }
  }
  for (const std::string& base : with_forms) {
    for (const std::string& category : categories) {
      EXPECT_TRUE(category == "other" || table.contains(base + "#" + category)) << base << " lacks " << category;
    }
  }
  for (const auto& [key, text] : english) {
    EXPECT_TRUE(language != "ar" || !Counted(key, text) || with_forms.contains(key)) << key << " needs its forms";
  }
}

/// Matching hands back the nearest installed family for a name that is missing or misspelt, and the fallback then
/// finds every glyph, so only the family names of the face that the engine opens show the fault.
std::vector<std::string> FamiliesOfFaceFor(const std::string& family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(TextWeight));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::vector<std::string> families;
  FcChar8* name = nullptr;
  for (int index = 0; match != nullptr && FcPatternGetString(match, FC_FAMILY, index, &name) == FcResultMatch;
       ++index) {
    families.emplace_back(reinterpret_cast<const char*>(name));
  }
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return families;
}

/// Every character, markup included, has a glyph in the language's font or in one that the engine falls back to.
void ExpectGlyphs(const std::string& family, const TranslationTable& table) {
  Engine::Font& font = Engine::Font::Get(family, TextWeight);
  for (const auto& [key, text] : table) {
    for (const char32_t character : Engine::DecodeUtf8(text)) {
      if (character == U'\n') continue;
      EXPECT_TRUE(font.FaceFor(character).Has(character))
          << key << " has U+" << fmt::format("{:04X}", static_cast<std::uint32_t>(character)) << " without a glyph";
    }
  }
}

using ShippedTablesTest = EngineTest;

TEST_F(ShippedTablesTest, AgreeWithTheCatalogueAndEachOther) {
  Tessiv::Init();
  EXPECT_EQ(std::set(TessivKeys::AllKeys().begin(), TessivKeys::AllKeys().end()).size(), 670U);
  for (const std::string_view key : TessivKeys::AllKeys()) {
    const bool takes_x = fmt::format("_{}_", key).find("_X_") != std::string::npos || key == TessivKeys::THANKS;
    EXPECT_THAT(Tessiv::GetLocal(key), ::testing::HasSubstr(takes_x ? "{X}" : "")) << key;
  }

  const auto settings = Assets::Load<TessivSettings>(Tessiv::SettingsPath);
  std::vector<std::pair<std::string, const TessivLanguages*>> sources{{"The main table", settings.get()}};
  const auto events = Asset<TessivAddressable>::InFolder("");
  for (const auto& event : events) {
    event->Init();
    sources.emplace_back(event.Path(), event.Get());
  }
  const TranslationTable english_rating = ReadRatingTable("en");
  EXPECT_EQ(english_rating.size(), 5U);

  std::vector<std::string> shipped;
  for (const TessivLanguageData& language : settings->TessivLanguageDataList()) shipped.push_back(language.LanguageId);
  EXPECT_EQ(shipped, (std::vector<std::string>{"en", "de", "es", "fr", "it", "pt_BR", "ru", "ja", "ar", "hi"}));

  for (const TessivLanguageData& language : settings->TessivLanguageDataList()) {
    SCOPED_TRACE(language.LanguageId);
    const TessivFontData* font = settings->GetTessivFont(language.LanguageId);
    ASSERT_NE(font, nullptr);
    EXPECT_THAT(FamiliesOfFaceFor(font->TmpFontAsset), ::testing::Contains(font->TmpFontAsset))
        << "the font is not installed under that name";
    for (const auto& [name, source] : sources) {
      SCOPED_TRACE(name);
      const std::optional<TranslationTable> table = source->ReadTable(language.LanguageId);
      EXPECT_TRUE(table) << "has no table";
      if (!table) continue;
      ExpectWholeTranslation(source->ReadTable("en").value(), *table);
      if (source == settings.get()) ExpectPluralForms(language.LanguageId, source->ReadTable("en").value(), *table);
      for (const char* key : EventKeys) {
        EXPECT_TRUE(source == settings.get() || (table->contains(key) && !table->at(key).empty())) << "lacks " << key;
      }
      ExpectGlyphs(font->TmpFontAsset, *table);
    }
    SCOPED_TRACE(RatingFolder);
    const TranslationTable rating = ReadRatingTable(language.LanguageId);
    ExpectWholeTranslation(english_rating, rating);
    ExpectGlyphs(font->TmpFontAsset, rating);

    // A merge keeps the lines of both sides, which can leave a key in twice.
    std::istringstream lines(Assets::ReadText(language.LanguageTranslations, ".json"));
    std::set<std::string> seen;
    for (std::string line; std::getline(lines, line);) {
      EXPECT_TRUE(seen.insert(line.substr(0, line.find(':'))).second) << "repeats " << line;
    }
  }
}

}  // namespace
}  // namespace Pellmar::Testing
