#include <set>
#include <sstream>

#include "localization/tessiv.h"
#include "localization/tessiv_keys.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

std::set<std::string> PlaceholdersIn(const std::string& text) {
  std::set<std::string> names;
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    names.insert(text.substr(open, text.find('}', open) - open + 1));
  }
  return names;
}

/// Nothing falls back, so every shipped language needs every English key, with the same placeholders.
void ExpectWholeTranslations(const TessivLanguages& tables, const TessivSettings& settings, const std::string& path) {
  const TranslationTable english = tables.ReadTable("en").value();
  for (const TessivLanguageData& language : settings.TessivLanguageDataList()) {
    SCOPED_TRACE(path + " in " + language.LanguageId);
    const std::optional<TranslationTable> table = tables.ReadTable(language.LanguageId);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->size(), english.size());
    for (const auto& [key, text] : english) {
      EXPECT_TRUE(table->contains(key) && PlaceholdersIn(table->at(key)) == PlaceholdersIn(text)) << key;
    }
  }
}

using ShippedTablesTest = EngineTest;

TEST_F(ShippedTablesTest, AgreeWithTheCatalogueAndEachOther) {
  Tessiv::Init();
  EXPECT_EQ(std::set(TessivKeys::AllKeys().begin(), TessivKeys::AllKeys().end()).size(), 668U);
  for (const std::string_view key : TessivKeys::AllKeys()) {
    const bool takes_x = fmt::format("_{}_", key).find("_X_") != std::string::npos || key == TessivKeys::THANKS;
    EXPECT_THAT(Tessiv::GetLocal(key), ::testing::HasSubstr(takes_x ? "{X}" : "")) << key;
  }

  const auto settings = Assets::Load<TessivSettings>(Tessiv::SettingsPath);
  ExpectWholeTranslations(*settings, *settings, "The main table");
  for (const auto& event : Asset<TessivAddressable>::InFolder("")) {
    event->Init();
    ExpectWholeTranslations(*event, *settings, event.Path());
  }

  for (const TessivLanguageData& language : settings->TessivLanguageDataList()) {
    EXPECT_NE(settings->GetTessivFont(language.LanguageId), nullptr) << language.LanguageId;
    // A merge keeps the lines of both sides, which can leave a key in twice.
    std::istringstream lines(Assets::ReadText(language.LanguageTranslations, ".json"));
    std::set<std::string> seen;
    for (std::string line; std::getline(lines, line);) {
      EXPECT_TRUE(seen.insert(line.substr(0, line.find(':'))).second) << language.LanguageId << " repeats" << line;
    }
  }
}

}  // namespace
}  // namespace Pellmar::Testing
