/*
 * Takes Tessiv from its start to the texts on screen, using small tables that the fixture writes
 * as assets. A typical test launches with a device locale, builds nodes from YAML, switches the
 * language and reads what the components then show. The selected language and its table are shared
 * state, so one switch reaches the keyed texts that are alive, and launching again has to reset
 * that state first. Faults are counted by the test support, and a test that provokes some collects
 * them with TakeFaults. The last test needs none of this and checks the Hindi corrector alone.
 */
#include "localization/tessiv.h"

#include <cmath>

#include "core/time/time_extensions.h"
#include "engine/animation/animator.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/text/numbers.h"
#include "localization/hindi_corrector.h"
#include "localization/tessiv_text.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace Pellmar::Testing {
namespace {

using ::testing::HasSubstr;

class TessivTest : public EngineTest {
 protected:
  TessivTest() {
    // Several records exist for one test each. "hi" stands twice, in both lists, to show that the
    // first record wins; "es" is blocked and its table breaks off in the middle; "de" names no
    // table; "fi" shows that "fil_PH" is not matched by its first two letters.
    WriteAsset("Localization/TessivSettings.languages.yaml", R"(
      tessivLanguageDataList:
        - {LanguageId: en, LanguageUI: English, LanguageTranslations: T/en}
        - {LanguageId: ar, LanguageUI: العربية, LanguageTranslations: T/ar}
        - {LanguageId: hi, LanguageTranslations: T/hi}
        - {LanguageId: hi, LanguageTranslations: T/en}
        - {LanguageId: pt_BR, LanguageTranslations: T/en}
        - {LanguageId: pt_PT, LanguageTranslations: T/en}
        - {LanguageId: fi, LanguageTranslations: T/en}
        - {LanguageId: es, LanguageTranslations: T/broken}
        - {LanguageId: de}
      tessivFontDataList:
        - {LanguageId: en, TmpFontAsset: M PLUS 2}
        - {LanguageId: ar, TmpFontAsset: Noto Sans Arabic}
        - {LanguageId: hi, TmpFontAsset: Noto Sans Devanagari}
        - {LanguageId: hi, TmpFontAsset: M PLUS 2}
      blockedLanguagesList: [es])");
    // THREE and OWN are missing from the Arabic and Hindi tables, which is what makes OWN a
    // missing text after a launch in Arabic.
    WriteAsset("T/en.json",
               R"({"PLAY": "Play", "LEVEL_X": "Level {X}", "THREE": "{COLOR}{COLOR}{COLOR}", "OWN": "#123456"})");
    WriteAsset("T/ar.json", R"({"PLAY": "العب", "LEVEL_X": "المستوى {X}"})");
    WriteAsset("T/hi.json", R"({"PLAY": "फिर खेलें", "LEVEL_X": "स्तर {X}"})");
    WriteAsset("T/broken.json", R"({"PLAY": )");
    WriteAsset("Event/en.json", R"({"TITLE": "Berry Fair", "DONE": "All picked"})");
    // The event has an English table only, so a switch to another language finds nothing to
    // replace it with.
    WriteAsset("Event/Texts.texts.yaml", "tessivLanguageDataList: [{LanguageId: en, LanguageTranslations: Event/en}]");
  }

  // The order matters: a second Init without the reset would do nothing, and the locale must be
  // set before Init, which chooses the language from it. This lets one test launch many times.
  static void Launch(const std::string& locale) {
    RunPhase(Phase::Reset);
    App::Launch().Locale = locale;
    Tessiv::Init();
  }

  // Runs frames before it returns, so the component has started and its text is written by the
  // time a test looks at it.
  template <class T>
  static Ref<T> Start(const std::string& yaml) {
    const Ref<T> component = InstantiateYaml(yaml)->Get<T>();
    RunFrames();
    return component;
  }
};

TEST_F(TessivTest, FollowsTheDevicesLanguage) {
  // "ar_EG" falls back to "ar", but "pt_AO" may not borrow "pt_BR" or "pt_PT" and ends at English.
  // "es_MX" ends there too, because "es" is blocked.
  const std::pair<const char*, const char*> cases[] = {{"ar_EG", "ar"},    {"hi", "hi"},     {"pt_BR", "pt_BR"},
                                                       {"pt_PT", "pt_PT"}, {"pt_AO", "en"},  {"sv_SE", "en"},
                                                       {"es_MX", "en"},    {"fil_PH", "en"}, {"", "en"}};
  for (const auto& [locale, language] : cases) {
    Launch(locale);
    EXPECT_EQ(Tessiv::GetSelectedUserLanguage(), language) << locale;
  }
}

TEST_F(TessivTest, MissingTextsAreShownAndCounted) {
  // Asked before any launch, so this fault is about the start and the next one about the key;
  // together they make the two counted below.
  EXPECT_EQ(Tessiv::GetLocal("PLAY"), "Tessiv not initialised!");
  Launch("ar_EG");
  EXPECT_EQ(Tessiv::GetLocal("OWN"), "OWN not found!");
  EXPECT_EQ(TakeFaults(), 2);
}

TEST_F(TessivTest, AFailedSwitchKeepsTheTable) {
  Launch("ar_EG");
  Tessiv::ChangeSelectedLanguageId("sv");
  EXPECT_EQ(Tessiv::GetSelectedUserLanguage(), "ar");
  Tessiv::ChangeSelectedLanguageId("de");
  // The blocked list keeps "es" from being chosen for a device, but not from being asked for by
  // id. The id moves on although the file cannot be parsed, and the Arabic table stays in use. Of
  // the three switches only this one counts as a fault: "sv" is not listed and "de" has no table
  // to read.
  Tessiv::ChangeSelectedLanguageId("es");
  EXPECT_EQ(Tessiv::GetSelectedUserLanguage(), "es");
  EXPECT_EQ(Tessiv::GetLocal("PLAY"), "العب");
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_THAT(LastFault(), HasSubstr("T/broken.json"));
}

TEST_F(TessivTest, StartsWithoutSettings) {
  // Replaces the fixture's settings, so it has to come before Launch reads them. Without a list of
  // languages the id falls back to "en" and no key is known.
  WriteAsset("Localization/TessivSettings.languages.yaml", "unreadable: true");
  Launch("ar_EG");
  EXPECT_TRUE(Tessiv::IsInitialised());
  EXPECT_EQ(Tessiv::GetSelectedUserLanguage(), "en");
  EXPECT_FALSE(Tessiv::IsKeyExist("PLAY"));
  EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(TessivTest, AnswersQuietlyOutsideWhatItHolds) {
  int starts = 0;
  int changes = 0;
  const Subscription started = Tessiv::TessivInitialisedEvent.Subscribe({}, [&] { ++starts; });
  const Subscription changed = Tessiv::TessivLanguageChangeEvent.Subscribe({}, [&] { ++changes; });
  // Must exist before Launch, since the repeated font record is reported while the settings are
  // taken in.
  const LogCapture errors;
  Launch("en_US");
  Tessiv::Init();
  EXPECT_EQ(starts, 1) << "a second start does nothing";
  EXPECT_THAT(errors.Lines, ::testing::Contains(HasSubstr("repeated in language font data. LanguageId:hi")));
  EXPECT_EQ(Tessiv::GetSelectedFontForLanguage("hi")->TmpFontAsset, "Noto Sans Devanagari") << "the first record holds";

  EXPECT_EQ(Tessiv::GetLanguageUIText("ar"), "العربية");
  EXPECT_EQ(Tessiv::GetLanguageUIText("sv"), "");
  EXPECT_THAT(errors.Lines.back(), HasSubstr("Language id not active - sv"));

  Tessiv::SetSelectedLanguageId("ar");
  EXPECT_EQ(std::tuple(Tessiv::GetSelectedUserLanguage(), Tessiv::GetLocal("PLAY"), changes),
            std::tuple("ar", "Play", 0))
      << "only the id changes";
  Tessiv::ChangeSelectedLanguageId("sv");
  EXPECT_EQ(changes, 0);

  // No table at all gives an empty text without a fault. A table that was not initialised gives
  // the message and the one fault counted below, while merely asking whether it has a key gives
  // none.
  EXPECT_EQ(Tessiv::GetLocal("TITLE", nullptr), "");
  const Asset<TessivAddressable> unready = "Event/Texts";
  EXPECT_FALSE(Tessiv::IsKeyExist("TITLE", unready));
  EXPECT_EQ(Tessiv::GetLocal("TITLE", unready), "Tessiv not initialised!");
  EXPECT_EQ(TakeFaults(), 1);
  // The events outlive this test and the handlers refer to its local counters, so both must be
  // taken off before the counters go.
  Tessiv::TessivInitialisedEvent.Unsubscribe(started);
  Tessiv::TessivLanguageChangeEvent.Unsubscribe(changed);
}

TEST_F(TessivTest, TextsWaitForTheStartAndMayEndBeforeIt) {
  const auto waiting = Start<TessivTmpText>("TessivTmpText: PLAY");
  // Destroyed while it still waits for Tessiv, so the start below must not reach it.
  Start<TessivTmpUiText>("{Text: , TessivTmpUiText: PLAY}")->GetNode().DestroyNow();
  EXPECT_EQ(waiting->Value, "");
  Start<Component>("TessivInitialise:");
  EXPECT_EQ(waiting->Value, "Play");
}

TEST_F(TessivTest, ALanguageButtonRedrawsEveryKeyedText) {
  Launch("en_US");
  const auto level =
      Start<TessivAlphaNumericText>("{Text: {Spacing: 5}, TessivAlphaNumericText: {tessivKey: LEVEL_X, X: 12}}");
  const auto play = Start<TessivTmpText>("TessivTmpText: PLAY");
  const auto button = Start<Component>(R"(
    Canvas:
    /Arabic: {extends: Kit/Button, LanguageButton: {languageId: ar, languageSelectButtonText: Label}})");
  const Text& text = level->tmpText();
  EXPECT_EQ(button->GetNode().FindDeep("Label")->Get<Text>()->Value, "العربية") << "its own name for itself";

  // The button has neither anchor nor position and so lies in the middle of the screen, where the
  // tap lands.
  Tap(Screen::Size() / 2.0F);
  EXPECT_EQ(play->Value, "العب");
  // Spacing drops to 0 because Arabic letters join and a gap would tear them apart. The 5 from the
  // YAML is remembered, and comes back with English below.
  EXPECT_EQ(std::tie(text.Value, text.Font, text.RightToLeft, text.Spacing),
            std::tuple("المستوى 12", "Noto Sans Arabic", true, 0));

  Tessiv::ChangeSelectedLanguageId("hi");
  EXPECT_EQ(play->Value, "फिर खेलें") << "a font that can be shaped needs no correction";
  EXPECT_EQ(std::tie(text.Font, text.RightToLeft, text.Spacing), std::tuple("Noto Sans Devanagari", false, 0));

  Tessiv::ChangeSelectedLanguageId("en");
  EXPECT_EQ(std::tie(text.Value, text.Spacing), std::tuple("Level 12", 5));
  // Sets the number that the next call reuses: "{X} of {A}" takes -3 for {X}, and the value passed
  // for {A} is ignored.
  level->SetTextByKeyInt("LEVEL_X", -3);
  level->SetTextByValue("{X} of {A}", {{"{A}", "many"}});
  EXPECT_EQ(text.Value, "-3 of {A}") << "the number is its one parameter";
}

// A countdown asked for on every frame is written once a second, and at once in another language or after other words.
TEST_F(TessivTest, ACountdownIsWrittenAgainWhenItsSecondItsLanguageOrItsWordsChange) {
  Launch("en_US");
  const auto timer = Start<TessivTmpUiText>("{Text: , TessivTmpUiText: {}}");
  const Text& text = *timer->Get<Text>();
  // Uses the game's own formatter, so the test fixes which second is shown and not how it is
  // written.
  const auto shown = [](double seconds) {
    return TimeExtensions::FromTimeSpanToString2Components(TimeSpan::FromSeconds(seconds));
  };
  timer->SetTimeLeft(TimeSpan::FromSeconds(65.9));
  // 65.9 and 65.2 both belong to second 65, as fractions are cut off and not rounded; 64.9 is the
  // first to show 64.
  timer->SetTimeLeft(TimeSpan::FromSeconds(65.2));
  EXPECT_EQ(text.Value, shown(65));
  timer->SetTimeLeft(TimeSpan::FromSeconds(64.9));
  EXPECT_EQ(text.Value, shown(64));
  Tessiv::ChangeSelectedLanguageId("ar");
  // Still second 64, so only the change of language can cause the text, its font and its direction
  // to be written again.
  timer->SetTimeLeft(TimeSpan::FromSeconds(64.5));
  EXPECT_EQ(std::tie(text.Value, text.Font, text.RightToLeft), std::tuple(shown(64), "Noto Sans Arabic", true));
  // Puts other words over the countdown. If the remembered second alone decided, the next call,
  // again at 64, would leave "PLAY"'s text standing.
  timer->SetTextByKey("PLAY");
  timer->SetTimeLeft(TimeSpan::FromSeconds(64.1));
  EXPECT_EQ(text.Value, shown(64));
}

TEST_F(TessivTest, ARowIsMirroredWhileALanguageReadFromTheRightIsSelectedAndTurnsBackAfter) {
  Launch("ar_EG");
  const auto row = Start<RightToLeftMirror>(R"(
    size: [800, 100]
    RightToLeftMirror: {Pictures: [Arrow]}
    /Arrow: {size: 20}
    /Bar: {size: [200, 20], Slider: {Fill: Fill, Handle: Handle, Value: 0.25}, /Fill: {Image: {Fill: Horizontal}}, /Road: {/Handle: {size: 0}}}
    /Icon:
      anchor: left
      size: 80
      pos: [60, 0]
      rot: 10
      /Inner: {size: 10, anchor: left, pos: [5, 0], RightToLeftMirror: , /Deep: {anchor: left, pos: [3, 0]}}
    /Label: {fill: [150, 0, 250, 0], Text: {Align: TopLeft}}
    /Buttons: {anchor: right, pivot: right, size: [200, 80], Row: {Align: TopLeft, Padding: [10, 0, 30, 0]}}
    /Cells: {size: [200, 80], Grid: {Columns: 2}})");
  const Node& node = row->GetNode();
  // Only the horizontal half of a box: both anchors, the pivot and the offset. Mirroring swaps an
  // anchor x for 1 - x and changes the sign of the offset.
  const auto place = [&](const char* path) {
    const UiBox& box = node.Find(path)->Box();
    return std::tuple(box.AnchorMin().x, box.AnchorMax().x, box.Pivot().x, box.AnchoredPosition().x);
  };
  const auto check = [&](bool mirrored) {
    const float sign = mirrored ? -1 : 1;
    // From 60 right of the left edge to 60 left of the right edge: anchor 0 becomes 1 and 60
    // becomes -60, while a pivot in the middle stays.
    EXPECT_EQ(place("Icon"), std::tuple(mirrored ? 1 : 0, mirrored ? 1 : 0, 0.5F, sign * 60));
    // The remainder brings an angle such as 350 to -10, so it does not matter which way round the
    // engine reports it.
    EXPECT_NEAR(std::remainder(node.Find("Icon")->LocalEuler().z, 360.0F), sign * 10, 1e-3);
    // Margins of 150 and 250 put the centre at (150 - 250) / 2 = -50. Swapped, they put it at +50.
    EXPECT_EQ(place("Label"), std::tuple(0, 1, 0.5F, sign * -50)) << "stretched across, its margins swap";
    EXPECT_EQ(node.Find("Label")->Get<Text>()->Align, mirrored ? TextAlign::TopRight : TextAlign::TopLeft);
    EXPECT_EQ(place("Buttons"), std::tuple(mirrored ? 0 : 1, mirrored ? 0 : 1, mirrored ? 0 : 1, 0));
    const Engine::Row& buttons = *node.Find("Buttons")->Get<Engine::Row>();
    EXPECT_EQ(
        std::tuple(buttons.Reverse, buttons.Align, buttons.Padding.Left),
        std::tuple(mirrored, mirrored ? Engine::Alignment::TopRight : Engine::Alignment::TopLeft, mirrored ? 30 : 10));
    EXPECT_EQ(node.Find("Cells")->Get<Engine::Grid>()->Reverse, mirrored) << "a grid's rows start on the other side";
    // Inner has a mirror of its own, so the outer one must stop there. If both turned Deep, the
    // two turns would cancel and it would be back on the left.
    EXPECT_EQ(place("Icon/Inner"), std::tuple(mirrored ? 1 : 0, mirrored ? 1 : 0, 0.5F, sign * 5));
    EXPECT_EQ(place("Icon/Inner/Deep"), std::tuple(mirrored ? 1 : 0, mirrored ? 1 : 0, 0.5F, sign * 3))
        << "turned once, by the mirror of its own";
    EXPECT_EQ(node.Find("Bar/Fill")->Get<Engine::Image>()->FillReversed, mirrored)
        << "a bar fills from where it is read";
    // The value goes away and back so that the last call is a real change and places the handle
    // anew. Mirrored, 0.25 puts the anchor at 1 - 0.25 = 0.75.
    node.Find("Bar")->Get<Engine::Slider>()->SetValue(0.5F);
    node.Find("Bar")->Get<Engine::Slider>()->SetValue(0.25F);
    EXPECT_EQ(std::get<0>(place("Bar/Road/Handle")), mirrored ? 0.75F : 0.25F) << "its handle goes with the fill";
    EXPECT_EQ(node.Find("Arrow")->LocalScale().x, sign) << "a picture that points along the row";
  };
  // Three rounds, because the last one would go wrong if the mirror started from values it had
  // already turned and not from those of the YAML.
  check(true);
  Tessiv::ChangeSelectedLanguageId("en");
  check(false);
  Tessiv::ChangeSelectedLanguageId("ar");
  check(true);
}

TEST_F(TessivTest, AnAnimatedOffsetAcrossAMirrorRunsTheWayTheRowReads) {
  Launch("ar_EG");
  const auto row = Start<RightToLeftMirror>(R"(
    size: [800, 100]
    RightToLeftMirror: {Pictures: [Arrow]}
    Animator:
      Params: {Away: false}
      States:
        Home: {}
        Away: {when: Away, Icon.x: 20, Icon.y: 5, Icon.rotation: 30, Arrow/Tip.x: 6}
    /Icon: {anchor: left, size: 80, pos: [60, 0]}
    /Arrow: {size: 20, pos: [100, 0], /Tip: {size: 4}})");
  Node& node = row->GetNode();
  const auto place = [&](const char* path) { return node.Find(path)->Box().AnchoredPosition(); };
  const auto away = [&](bool on) {
    node.Get<Animator>()->SetBool("Away", on);
    RunFrames();
  };
  // Measured between positions on screen, so it takes in the flip of Arrow that the tip's own
  // offset of 6 does not show.
  const auto tip_ahead = [&] { return node.Find("Arrow/Tip")->Position().x - node.Find("Arrow")->Position().x; };
  const auto turn = [&] { return std::remainder(node.Find("Icon")->LocalEuler().z, 360.0F); };

  away(true);
  // The row puts the icon at -60 in Arabic and the state's 20 runs with it: -60 - 20 = -80. The
  // vertical 5 is left alone.
  EXPECT_EQ(place("Icon"), Vec2(-80, 5)) << "to the right is to the left, and up stays up";
  EXPECT_NEAR(turn(), -30, 1e-3) << "a turn runs the other way";
  EXPECT_EQ(place("Arrow/Tip").x, 6) << "inside a picture that is turned over, the picture turns the offset";
  EXPECT_LT(tip_ahead(), 0);
  // Switched while the state is still on, so place and offset must cross together: 60 + 20 = 80.
  Tessiv::ChangeSelectedLanguageId("en");
  EXPECT_EQ(place("Icon"), Vec2(80, 5)) << "the mirror takes the offset across with the node";
  EXPECT_NEAR(turn(), 30, 1e-3);
  EXPECT_GT(tip_ahead(), 0);
  away(false);
  EXPECT_EQ(place("Icon"), Vec2(60, 0));
  EXPECT_NEAR(turn(), 0, 1e-3);
  Tessiv::ChangeSelectedLanguageId("ar");
  // Moved in Arabic and put back in English. By then the icon stands at 80, and taking off the
  // Arabic offset of -20 would leave it at 100 and not at 60.
  away(true);
  EXPECT_EQ(place("Icon").x, -80);
  Tessiv::ChangeSelectedLanguageId("en");
  away(false);
  EXPECT_EQ(place("Icon").x, 60) << "put back from the side it was moved on";
}

// Either the keyed text turns its alignment or the mirror above it does, never both, as two turns
// would end where they began. Only the horizontal part turns: TopLeft becomes TopRight.
TEST_F(TessivTest, AKeyedTextFromTheLeftStartsFromTheRightInArabicUnlessAMirrorAboveTurnsIt) {
  Launch("ar_EG");
  const auto root = Start<Text>(R"(
    Text:
    /Title: {TessivTmpText: {tessivKey: PLAY, Align: TopLeft}}
    /Amount: {TessivTmpText: {tessivKey: PLAY, Align: Right}}
    /Row: {RightToLeftMirror: , /Label: {TessivTmpText: {tessivKey: PLAY, Align: Left}}})");
  const auto align = [&](const char* path) { return root->GetNode().Find(path)->Get<Text>()->Align; };
  const auto check = [&](bool arabic) {
    EXPECT_EQ(align("Title"), arabic ? TextAlign::TopRight : TextAlign::TopLeft);
    EXPECT_EQ(align("Amount"), TextAlign::Right) << "the right edge is already where Arabic starts";
    EXPECT_EQ(align("Row/Label"), arabic ? TextAlign::Right : TextAlign::Left) << "turned once, by its row";
  };
  check(true);
  Tessiv::ChangeSelectedLanguageId("en");
  check(false);
  Tessiv::ChangeSelectedLanguageId("ar");
  check(true);
}

TEST_F(TessivTest, FillsParametersAndHighlights) {
  Launch("en_US");
  const auto text =
      Start<TessivTmpUiText>("{Text: , TessivTmpUiText: {tessivKey: THREE, HighlightColors: ['#AA0000']}}");
  // THREE has three colour places and the YAML gives one colour. Index 5 lies past that list and
  // -1 before it: the first colour is untouched, the other places show white, and black appears
  // nowhere.
  text->SetTextHighlightColor(Color::White(), 5);
  text->SetTextHighlightColor(Color::Black(), -1);
  EXPECT_EQ(text->Text(), "#AA0000#FFFFFF#FFFFFF");
  text->SetTextByKey("OWN");
  EXPECT_EQ(text->Text(), "#123456");
  // Parameters are filled in the order given, each over the result of the one before. {A} becomes
  // "{A}{B}", and then {B} becomes "!". What was just put in is not searched again for the same
  // name, or {A} would grow without end, and the empty name is skipped.
  text->SetTextByValue("{A} and {A}", {{"", "?"}, {"{A}", "{A}{B}"}, {"{B}", "!"}});
  EXPECT_EQ(text->Text(), "{A}! and {A}!");

  // With the override, even a colour written out in the table gives way: "#123456" becomes white.
  const auto recoloured = Start<TessivTmpUiText>(
      "{Text: , TessivTmpUiText: {tessivKey: OWN, overrideHighlightColor: true, HighlightColors: [white]}}");
  EXPECT_EQ(recoloured->Text(), "#FFFFFF");
}

// Arabic tells six forms of a counted noun apart, and says the number only from three on; a table writes the forms that
// its language needs and the rest fall to the key's "other" form or to the key itself.
TEST_F(TessivTest, ACountPicksTheFormOfItsNounThatTheLanguageAgreesAndGroupsItsDigits) {
  // Both tables replace the fixture's and must be written before Launch reads them. Arabic has no
  // "#other" or "#zero" form here, so those counts use the key itself.
  WriteAsset("T/ar.json", R"({"LIVES_X": "{X} روح", "LIVES_X#one": "روح واحدة", "LIVES_X#two": "روحان",
                             "LIVES_X#few": "{X} أرواح", "LIVES_X#many": "{X} روحًا", "LOST_X": "خسرت: {X}"})");
  WriteAsset("T/en.json", R"({"LIVES_X": "{X} lives", "LIVES_X#one": "One life"})");
  Launch("ar_EG");
  // The counts sit at the edges: 3 and 10 bound "few", 11 and 99 bound "many", and 100 falls to
  // the key itself. The last two digits decide, so 103 is "few" again.
  const std::pair<long long, const char*> arabic[] = {{1, "روح واحدة"}, {2, "روحان"},       {3, "3 أرواح"},
                                                      {10, "10 أرواح"}, {11, "11 روحًا"},    {99, "99 روحًا"},
                                                      {100, "100 روح"}, {103, "103 أرواح"}, {12000, "12,000 روح"}};
  for (const auto& [count, text] : arabic) EXPECT_EQ(Tessiv::GetLocalCount("LIVES_X", count), text) << count;
  EXPECT_EQ(Tessiv::GetLocalCount("LOST_X", 3), "خسرت: 3") << "a key without forms is its own for every count";
  EXPECT_EQ(Tessiv::CountedKey("LIVES_X", 0), "LIVES_X") << "zero has no form of its own here";

  const auto lost = Start<TessivAlphaNumericText>("{Text: , TessivAlphaNumericText: {tessivKey: LIVES_X, X: 2}}");
  EXPECT_EQ(lost->Text(), "روحان");
  lost->SetTextByInt(5);
  EXPECT_EQ(lost->Text(), "5 أرواح");
  // A plain text keeps the key and the count, not the form that one language reads.
  const auto amount = Start<TessivTmpUiText>("{Text: , TessivTmpUiText: }");
  amount->SetTextByKeyCount("LIVES_X", 12000);
  EXPECT_EQ(amount->Text(), "12,000 روح");
  amount->SetTextByKeyCount("LIVES_X", 11);
  // The count of 11 was set in Arabic, where it read the "many" form. English has only "#one"
  // beside the key, so the kept count now reads the key itself.
  Tessiv::ChangeSelectedLanguageId("en");
  EXPECT_EQ(amount->Text(), "11 lives");
  amount->SetTextByKeyCount("LIVES_X", 1);
  EXPECT_EQ(amount->Text(), "One life");

  // Hindi groups in twos above the first thousand, which shows only in the longer number. Spanish
  // leaves four digits ungrouped, and the spaces of French and Russian are no-break ones, so a
  // number cannot be split across lines.
  const std::tuple<const char*, long long, const char*> grouped[] = {
      {"en", 10000, "10,000"},      {"de", 10000, "10.000"}, {"fr", 10000, "10\u202F000"},
      {"ru", 10000, "10\u00A0000"}, {"hi", 10000, "10,000"}, {"hi", 1000000, "10,00,000"},
      {"ar", 10000, "10,000"},      {"es", 1000, "1000"},    {"ja", 10000, "10,000"}};
  for (const auto& [language, number, text] : grouped) {
    EXPECT_EQ(Engine::GroupedNumber(language, number), text) << language;
  }
  EXPECT_EQ(Engine::PluralCategories("ja"), std::vector<std::string>{"other"});
  // The last digit decides here: 21 goes with 1, 22 with 2, and 25 with the larger counts.
  EXPECT_EQ(Engine::PluralCategory("ru", 21), "one");
  EXPECT_EQ(Engine::PluralCategory("ru", 22), "few");
  EXPECT_EQ(Engine::PluralCategory("ru", 25), "many");
}

TEST_F(TessivTest, AnEventsTableStaysAttachedAndKeepsItsLanguage) {
  Launch("en_US");
  const Asset<TessivAddressable> table = "Event/Texts";
  // Tessiv's own start does not ready an event's table; without this call the text would read
  // "Tessiv not initialised!".
  table->Init();
  const auto text = Start<TessivTmpUiText>("{Text: , TessivTmpUiText: }");
  text->SetTextByKey("TITLE", table, {});
  Tessiv::ChangeSelectedLanguageId("ar");
  EXPECT_EQ(text->Text(), "Berry Fair");
  // Names no table, yet finds DONE, which stands in the event's table alone: the text keeps the
  // table it was last given.
  text->SetTextByKey("DONE");
  EXPECT_EQ(text->Text(), "All picked");
}

TEST_F(TessivTest, TheAssetCheckFindsAnUnknownKey) {
  WriteAsset("Sign.yaml", "{Text: , TessivTmpUiText: PLAAY}");
  // Checks the plan itself, with no node built and Tessiv not launched, so a misspelt key is found
  // without opening the screen that uses it.
  Assets::Load<NodePlan>("Sign")->Check();
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_THAT(LastFault(), HasSubstr("PLAAY"));
}

TEST(HindiCorrectorTest, AppliesRowsInOrderAndThenMovesTheSignI) {
  // The second row matches only what the first one writes, so with the rows the other way round it
  // would find nothing.
  const std::vector<GSUB> rows{{"\u0915\u094D", "\uF33A"}, {"\uF33A\u0932\u093F", "\uF31E\uF33A\u0932"}};
  EXPECT_EQ(HindiCorrector::Correct("\u0915\u094D\u0932\u093F", rows), "\uF31E\uF33A\u0932");
  // No row applies here, so only the move is seen. The sign U+093F is stored after its consonant
  // but drawn before it, so each one steps back over one letter. The sign that follows the spaces
  // has no consonant to step over and stays where it is.
  EXPECT_EQ(HindiCorrector::Correct("\u0918\u093F\u091B\u093F  \u093F\u0918", rows),
            "\u093F\u0918\u093F\u091B  \u093F\u0918");
}

}  // namespace
}  // namespace Pellmar::Testing
