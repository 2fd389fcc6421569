#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

class LanguageJourney : public Journey {
 protected:
  void LaunchIn(const std::string& locale) {
    Launch({.Locale = locale + ".UTF-8", .Arguments = {"--scene", "Languages"}, .Fixtures = "languages"});
    Wait(0.1);
  }
};

TEST_F(LanguageJourney, EachLocaleShowsItsOwnTableInFull) {
  const std::pair<const char*, const char*> cases[] = {{"ar_EG", "المستوى 127"},
                                                       {"hi_IN", "स्तर 127"},
                                                       {"pt_BR", "Fase 127"},
                                                       {"pt_PT", "Nível 127"},
                                                       {"sv_SE", "Level 127"}};
  for (const auto& [locale, title] : cases) {
    LaunchIn(locale);
    EXPECT_TRUE(Shows(title)) << locale;
    const Data ui = Send("ui");
    for (const Data& text : ui["texts"].Items()) {
      EXPECT_FALSE(text["overflows"].AsBool()) << text.ToJson();
      EXPECT_EQ(text["missing_glyphs"].AsInt(), 0) << text.ToJson();
    }
  }
}

TEST_F(LanguageJourney, AChosenLanguageLastsUntilARestart) {
  LaunchIn("pt_BR");
  Tap("Hindi");
  EXPECT_TRUE(Shows("स्तर 127") && Shows("खेलें"));
  LaunchIn("pt_BR");
  EXPECT_TRUE(Shows("Fase 127"));
}

}  // namespace
}  // namespace Pellmar::Testing
