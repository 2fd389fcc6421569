/*
 * Checks that the texts on screen come from the right language's table, in a font and direction
 * that suit its script. One fixture opens a small scene with tables of its own, where exact titles
 * can be expected. The other plays the shipped game in each language and works out the expected
 * texts from the table that the game's settings name. Its helpers read the current table and
 * language from the fixture, so the test must set both before it asks for a text.
 */
#include "core/extensions/string_extensions.h"
#include "engine/text/numbers.h"
#include "localization/localization_manager.h"
#include "localization/tessiv.h"
#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

class LanguageJourney : public Journey {
 protected:
  void LaunchIn(const std::string& locale) {
    // The locale is passed in its system form, such as "pt_BR.UTF-8".
    Launch({.Locale = locale + ".UTF-8", .Arguments = {"--scene", "Languages"}, .Fixtures = "languages"});
    Wait(0.1);
  }
};

TEST_F(LanguageJourney, EachLocaleShowsItsOwnTableInFullInItsScript) {
  struct Script {
    const char* Locale;
    const char* Title;
    const char* Font;
    bool RightToLeft;
    /// Authored as 2 on the popup's words.
    float Spacing;
  };
  // Swedish and French expect the English title, while the two kinds of Portuguese each expect
  // their own. Arabic and Hindi drop the letter spacing to 0, because their letters join and a gap
  // would break the words apart.
  const Script cases[] = {
      {"ar_EG", "المستوى 127", "Noto Sans Arabic", true, 0}, {"hi_IN", "स्तर 127", "Noto Sans Devanagari", false, 0},
      {"pt_BR", "Fase 127", "M PLUS 2", false, 2},           {"pt_PT", "Nível 127", "M PLUS 2", false, 2},
      {"sv_SE", "Level 127", "M PLUS 2", false, 2},          {"fr_FR", "Level 127", "M PLUS 2", false, 2}};
  for (const Script& script : cases) {
    SCOPED_TRACE(script.Locale);
    LaunchIn(script.Locale);
    EXPECT_TRUE(Shows(script.Title));
    const Data ui = Send("ui");
    for (const Data& text : ui["texts"].Items()) {
      EXPECT_FALSE(text["overflows"].AsBool()) << text.ToJson();
      EXPECT_EQ(text["missing_glyphs"].AsInt(), 0) << text.ToJson();
      const std::string name = text["name"].AsString();
      // Overflow and missing glyphs are checked on all texts, but font and direction on these two
      // alone.
      if (name != "Title" && name != "Words") continue;
      EXPECT_EQ(std::tuple(text["font"].AsString(), text["right_to_left"].AsBool()),
                std::tuple(script.Font, script.RightToLeft))
          << text.ToJson();
      if (name == "Words") EXPECT_EQ(text["spacing"].AsFloat(), script.Spacing);
    }
  }
}

TEST_F(LanguageJourney, AChosenLanguageLastsUntilARestart) {
  LaunchIn("pt_BR");
  Tap("Hindi");
  EXPECT_TRUE(Shows("स्तर 127") && Shows("खेलें"));
  // A single reading of the screen, so a text that changed later than the others would be missed
  // from the count.
  const Data ui = Send("ui");
  EXPECT_EQ(std::ranges::count(ui["texts"].Items(), Data("Noto Sans Devanagari"),
                               [](const Data& text) { return text["font"]; }),
            3)
      << "the title, the words and the button's label, all at once";
  // The same locale as at first: the title is Portuguese again, so the tap on Hindi was not
  // remembered.
  LaunchIn("pt_BR");
  EXPECT_TRUE(Shows("Fase 127"));
}

/// The game itself, in each language that it ships, read from the same tables.
class ShippedLanguageJourney : public Journey {
 protected:
  /// With the form of the key that agrees with `x`, as the game picks it.
  std::string Say(const char* key, int x = 0) const {
    // For LEVEL_X and 7 this tries the key with the plural category of 7, then "LEVEL_X#other",
    // then plain "LEVEL_X". A text without {X} comes back unchanged.
    std::string form = fmt::format("{}#{}", key, Engine::PluralCategory(language_, x));
    if (!table_.contains(form)) form = fmt::format("{}#other", key);
    return StringExtensions::Replace(table_.at(table_.contains(form) ? form : key), "{X}", std::to_string(x));
  }
  /// Every text on screen: whole, drawable and none of them a missing key.
  void ExpectWholeTexts() {
    const Data ui = Send("ui");
    for (const Data& text : ui["texts"].Items()) {
      EXPECT_EQ(text["text"].AsString().find(" not found!"), std::string::npos) << text.ToJson();
      EXPECT_EQ(text["missing_glyphs"].AsInt(), 0) << text.ToJson();
    }
  }
  /// As "56s" or "4m 30s", in the language's units.
  bool ShowsALifeCountdown() {
    // These are the bare units. The digits are taken out of a shown text before it is compared, so
    // "4m 30s" becomes "m s" and the time left does not matter.
    const std::string seconds = Say("SHORT_SECONDS");
    const std::string both = Say("SHORT_MINUTES") + " " + seconds;
    const Data ui = Send("ui");
    return std::ranges::any_of(ui["texts"].Items(), [&](const Data& shown) {
      std::string text = shown["text"].AsString();
      // The cast is needed because bytes of non-Latin letters can be negative as plain char, which
      // isdigit does not accept.
      const std::size_t digits =
          std::erase_if(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
      // At least one digit must have gone, or a label that is just the unit would pass for a
      // countdown.
      return digits > 0 && (text == seconds || text == both);
    });
  }

  // Both belong to the language being played and must change together, since Say() takes the text
  // from one and the plural rule from the other.
  TranslationTable table_;
  std::string language_;
};

TEST_F(ShippedLanguageJourney, EveryLanguageCarriesTheMenusALevelAndALostLife) {
  const auto settings = Assets::Load<TessivSettings>(Tessiv::SettingsPath);
  settings->Init();
  for (const TessivLanguageData& language : settings->TessivLanguageDataList()) {
    SCOPED_TRACE(language.LanguageId);
    table_ = settings->ReadTable(language.LanguageId).value();
    language_ = language.LanguageId;
    StartOver();
    Launch({.Locale = language.LanguageId + ".UTF-8"});
    Send("advance 2");
    Send("reach home");
    Wait(2);
    // Taken from the game, so the label looked for is the one for the level it really stands at.
    const int level = State()["level"].AsInt();
    const Data ui = Send("ui");
    const auto label = std::ranges::find(ui["texts"].Items(), Data(Say("LEVEL_X", level)),
                                         [](const Data& text) { return text["text"]; });
    const TessivFontData* font = settings->GetTessivFont(language.LanguageId);
    // Stops here if either is missing, as both are dereferenced next.
    ASSERT_TRUE(label != ui["texts"].Items().end() && font != nullptr);
    // The font must be the one the settings name for this language, and "ar" is the one language
    // expected to run right to left.
    EXPECT_EQ(std::tuple((*label)["font"].AsString(), (*label)["right_to_left"].AsBool()),
              std::tuple(font->TmpFontAsset, language.LanguageId == "ar"));
    ExpectWholeTexts();

    Tap("PlayButton");
    WaitForPopUp("LevelBeginPopUp");
    Wait(0.5);
    ExpectWholeTexts();
    Tap("Buttons/Play");
    Send("reach board");
    WaitFor("playing", true);
    Wait(0.5);
    EXPECT_TRUE(Shows(Say("LEVEL_X", 7))) << "the Shuffle unlocks there";
    ExpectWholeTexts();

    Tap("Pause");
    Tap("Home");
    WaitUntil("the quit popup", [&] { return Shows(Say("QUIT_LEVEL")); });
    // Closing the quit popup confirms the quit and costs a life.
    Tap("Close");
    // Asked for with 1, so a language with a singular form must show that form.
    WaitUntil("the lost life", [&] { return Shows(Say("X_HEART_LOST", 1)); });
    ExpectWholeTexts();
    Send("back");
    WaitFor("tab", "Home");
    // Has to come after the lost life, because with full lives there is nothing to count down to.
    WaitUntil("the lives' countdown", [&] { return ShowsALifeCountdown(); });
  }
}

}  // namespace
}  // namespace Pellmar::Testing
