/*
 * Checks the language data that the game ships, not tables written by a test. The tests start from
 * the language list in the Tessiv settings, so a language added there is covered at once; the
 * rating files are also listed from their folder, which catches a file that belongs to no known
 * language.
 */
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "localization/localization_manager.h"
#include "localization/tessiv.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

using ShippedContentTest = EngineTest;

TEST_F(ShippedContentTest, LanguagesAreNamedSoThatDevicesAndTheRatingScreenFindThem) {
  const auto settings = Assets::Load<TessivSettings>(Tessiv::SettingsPath);
  std::set<std::string> ids;
  for (const TessivLanguageData& language : settings->TessivLanguageDataList()) ids.insert(language.LanguageId);
  EXPECT_TRUE(ids.contains("en"));
  EXPECT_FALSE(ids.contains("pt")) << "Portuguese ships by region alone";
  // regex_match has to cover the whole id, so "fr" passes and "fr_CA" does not. Another regional
  // id must be added here by name.
  const std::regex language_id("[a-z]{2}|pt_BR|pt_PT");
  for (const std::string& id : ids) {
    EXPECT_TRUE(std::regex_match(id, language_id)) << id;
    EXPECT_NE(Assets::Find("Rating Localization/" + id, ".tsv"), nullptr) << id << " has no rating texts";
  }

  // A multiset, so that a code written twice in a file fails the comparison; a set would hide it.
  const std::multiset<std::string> rating_codes{"RATING_TITLE", "RATING_MSG", "RATING_FEEDBACK", "RATING_LATER",
                                                "RATING_NO"};
  for (const std::string& path : Assets::List("Rating Localization", ".tsv")) {
    SCOPED_TRACE(path);
    EXPECT_TRUE(ParseEnum<SupportedLanguages>(path.substr(path.rfind('/') + 1))) << "the file is found by its name";
    const std::string text = Assets::ReadText(path, ".tsv");
    EXPECT_EQ(text.find('\r'), std::string::npos) << "a carriage return would end every message";
    std::istringstream lines(text);
    std::multiset<std::string> codes;
    for (std::string line; std::getline(lines, line);) {
      const std::size_t tab = line.find('\t');
      // The second half refuses a line whose message is empty.
      EXPECT_TRUE(tab != std::string::npos && tab + 1 < line.size()) << line;
      codes.insert(line.substr(0, tab));
    }
    EXPECT_EQ(codes, rating_codes);
  }
}

TEST_F(ShippedContentTest, AColourPlaceholderBringsItsOwnHash) {
  const auto settings = Assets::Load<TessivSettings>(Tessiv::SettingsPath);
  settings->Init();
  // Plain pointers: `settings` and `events` have to stay in scope until the loops below are done.
  std::vector<const TessivLanguages*> owners{settings.get()};
  const auto events = Asset<TessivAddressable>::InFolder("");
  for (const auto& event : events) {
    event->Init();
    owners.push_back(event.Get());
  }
  for (const TessivLanguages* owner : owners) {
    for (const TessivLanguageData& language : owner->TessivLanguageDataList()) {
      const TranslationTable table = owner->ReadTable(language.LanguageId).value();
      for (const auto& [key, text] : table) {
        // The colour filled in already begins with a hash, as in "#AA0000", so one in the text
        // would give "##AA0000".
        EXPECT_EQ(text.find("#{COLOR}"), std::string::npos) << language.LanguageTranslations << " " << key;
      }
    }
  }
}

TEST_F(ShippedContentTest, ANeighboursCardHeadsEachValueWithALabelThatEndsAsTheLanguageEndsALabel) {
  // The new neighbour's card writes a heading and its value apart by a space alone ("Likes Surfing" would read as one
  // phrase), so the heading brings the mark that ends a label: French sets a thin space before its colon, Japanese a
  // full-width colon.
  const std::map<std::string, std::string> marks{{"fr", "\u202F:"}, {"ja", "\uFF1A"}};
  const auto settings = Assets::Load<TessivSettings>(Tessiv::SettingsPath);
  settings->Init();
  for (const TessivLanguageData& language : settings->TessivLanguageDataList()) {
    const TranslationTable table = settings->ReadTable(language.LanguageId).value();
    const auto mark = marks.find(language.LanguageId);
    const std::string end = mark == marks.end() ? ":" : mark->second;
    for (const char* key : {"AGE", "LIKES", "DISLIKES"}) {
      const std::string& heading = table.at(key);
      // "Age :" ends with the colon but is refused for the plain space before it. In French the
      // thin space belongs to `end` itself, so it is required and only a plain space in front of
      // it fails.
      EXPECT_TRUE(heading.ends_with(end) && !heading.ends_with(" " + end)) << language.LanguageId << " " << key;
    }
  }
}

}  // namespace
}  // namespace Pellmar::Testing
