/*
 * Checks how text is measured, broken into lines and shaped, and how a text field takes typing.
 * Two paths are used: Make builds a live Text from a template and asks it for its fitted size,
 * overflow or missing glyphs, while Arrange and Lines go straight to ShapedText and read the
 * TextLayout. Japanese cases compare whole lines, bidirectional and Hindi cases compare glyph ids
 * in placed order. The last test drives a field through simulated input, which needs frames run
 * after each step.
 */
#include "engine/text/text.h"

#include "engine/text/text_field.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

using ::testing::ElementsAre;

class TextTest : public EngineTest {
 protected:
  static Ref<Text> Make(const std::string& value, Vec2 box) {
    const Ref<Text> text = InstantiateYaml("Text: {Style: Body, Size: 40}")->Get<Text>();
    text->Box().SetAnchors(Vec2(0), Vec2(0));
    text->Box().SetSize(box);
    text->Value = value;
    return text;
  }

  // Size and MinSize are both 40, so nothing shrinks and the width alone decides the line count.
  // The wide default keeps short samples on one line. Tags are parsed here, whereas Lines takes
  // its text as plain.
  static TextLayout Arrange(const std::string& value, bool right_to_left = false, float width = 2000) {
    return ShapedText(RichText::Parse(value, 40), Font::Get("M PLUS 2", 700), right_to_left, 0)
        .Arrange({.Box = {width, 400}, .Size = 40, .MinSize = 40});
  }

  /// Its lines in a box `ems` wide, each without its zero-width spaces.
  static std::vector<std::string> Lines(const std::string& value, float ems, const std::string& language) {
    const std::u32string characters = DecodeUtf8(value);
    // Each em is 40 units at this size, and the 4 extra leave slack for rounding: 4 ems give a box
    // of 164, not 160.
    const TextLayout layout = ShapedText(RichText::Plain(value), Font::Get("M PLUS 2", 700), false, 0, language)
                                  .Arrange({.Box = {ems * 40 + 4, 400}, .Size = 40, .MinSize = 40});
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < layout.LineStarts.size(); ++i) {
      // LineStarts counts code points, hence the decoding above. The last line has no successor
      // and runs to the end of the text.
      const std::size_t end = i + 1 < layout.LineStarts.size() ? layout.LineStarts[i + 1] : characters.size();
      std::u32string line = characters.substr(layout.LineStarts[i], end - layout.LineStarts[i]);
      std::erase(line, U'\u200B');
      lines.push_back(EncodeUtf8(line));
    }
    return lines;
  }

  static std::vector<std::uint32_t> Ids(const TextLayout& layout) {
    std::vector<std::uint32_t> ids;
    for (const PlacedGlyph& glyph : layout.Glyphs) ids.push_back(glyph.Id);
    return ids;
  }
};

TEST_F(TextTest, ShrinksToFitAndThenOverflows) {
  const Ref<Text> text = Make("Congratulations", {600, 60});
  EXPECT_EQ(text->FittedSize(), 40);

  // At 70% of the width it wants at 40, the single word fits at 40 * 0.7 = 28.
  text->Box().SetSize({text->PreferredWidth() * 0.7F, 200});
  EXPECT_NEAR(text->FittedSize(), 28, 0.5) << "a word shrinks before it is split";
  EXPECT_FALSE(text->Overflows());

  text->Box().SetSize({80, 30});
  EXPECT_TRUE(text->Overflows());
  text->Value = "Hi";
  EXPECT_FALSE(text->Overflows());
}

TEST_F(TextTest, BreaksLines) {
  // The empty line between the two newlines counts, and the br tag breaks as a newline does: one,
  // empty, two, three.
  EXPECT_EQ(Arrange("one\n\ntwo<br>three").Lines, 4);
  EXPECT_EQ(Arrange("pack the boxes", false, 220).Lines, 2);
  EXPECT_GT(Arrange("引っ越しの準備をしましょう", false, 220).Lines, 1);
  // No letter fits in a width of 1, yet each line still takes one, so eleven letters make eleven
  // lines.
  EXPECT_EQ(Arrange("unbreakable", false, 1).Lines, 11);

  const Ref<Text> text = Make("pack the boxes", {220, 10});
  // The preferred height must allow for the wrapped second line, or the text would shrink below 40
  // in a box of exactly that height.
  text->Box().SetSize({220, text->PreferredHeight()});
  EXPECT_EQ(text->FittedSize(), 40);
}

TEST_F(TextTest, JapaneseKeepsItsPhrasesAndNeverStartsALineWithALongVowelOrSmallKana) {
  struct Case {
    std::string Text;
    float Ems;
    std::vector<std::string> Lines;
  };
  // In the second case, at 6 ems, the phrases are 4, 5, 2 and 3 characters long. 4 + 5 is too
  // wide, so the line breaks there, but 2 + 3 fits and the last two phrases share a line.
  const Case cases[] = {
      // Marked phrases break only between them.
      {"一発\u200Bクリア！", 4, {"一発", "クリア！"}},
      {"レベルを\u200Bクリアして\u200B星を\u200Bゲット", 6, {"レベルを", "クリアして", "星をゲット"}},
      {"引越し\u200B準備OK！", 5, {"引越し", "準備OK！"}},
      // A phrase wider than its box falls back to the strict rules inside it.
      {"オードリーの\u200B荷造りを\u200B終える", 3, {"オード", "リーの", "荷造り", "を", "終える"}},
      // Without marks, the strict rules: no line starts with ー or a small kana.
      {"ティーポットをゲット", 4, {"ティー", "ポットを", "ゲット"}},
      {"お茶のテーブル", 4, {"お茶の", "テーブル"}},
  };
  for (const Case& each : cases) EXPECT_EQ(Lines(each.Text, each.Ems, "ja"), each.Lines) << each.Text;

  // Elsewhere a zero-width space is only a place to break.
  EXPECT_THAT(Lines("pack\u200Bthe boxes", 3, "en"), ElementsAre("pack", "the ", "boxes"));
  EXPECT_EQ(Make("一発\u200Bクリア！", {900, 60})->MissingGlyphs(), 0);
  EXPECT_EQ(Arrange("一発\u200Bクリア！").Glyphs.size(), 6U) << "the mark draws nothing";
}

TEST_F(TextTest, ATextThatNamesNoLanguageBreaksByTheRulesOfTheGamesWords) {
  const Ref<Text> text = Make("レベルを\u200Bクリアして\u200B星を\u200Bゲット", {6 * 40 + 4, 400});
  // With shrinking on, the text could get smaller instead of breaking at 40.
  text->ShrinkToFit = false;
  const auto lines = [&] {
    std::vector<std::string> found;
    for (const std::string& line : text->LineTexts()) {
      std::u32string characters = DecodeUtf8(line);
      std::erase(characters, U'\u200B');
      found.push_back(EncodeUtf8(characters));
    }
    return found;
  };
  // Taken before a words language is set. The text itself is not touched by the next call, so the
  // changed lines below show that its layout is worked out again.
  const std::vector<std::string> common = lines();
  Text::SetWordsLanguage("ja");
  EXPECT_THAT(lines(), ElementsAre("レベルを", "クリアして", "星をゲット")) << "set by value, not by a key";
  EXPECT_NE(lines(), common);
  text->Language = "en";
  EXPECT_EQ(lines(), common) << "its own language comes first";
}

TEST_F(TextTest, TagsColourAndSizeTheirCharacters) {
  // The colour closes while the size is still open, so tags need not nest: d keeps 150% of 40 = 60
  // but loses its tint. A size without a percent sign is absolute, which gives e 20.
  const TextLayout layout = Arrange("a<color=#FF0000>b<size=150%>c</color>d</size><size=20>e");
  std::vector<std::string> looks;
  for (const PlacedGlyph& glyph : layout.Glyphs) {
    looks.push_back(fmt::format("{} {}", glyph.Size, glyph.Tint ? glyph.Tint->ToHex() : "-"));
  }
  EXPECT_THAT(looks, ElementsAre("40 -", "40 #FF0000", "60 #FF0000", "60 -", "20 -"));
  // Unknown or malformed tags stay as literal text, while a closing colour tag with no opening one
  // is dropped.
  EXPECT_EQ(Make("1 < 2 > <b> <size=x></color><", {900, 60})->PlainText(), "1 < 2 > <b> <size=x><");
}

TEST_F(TextTest, FallsBackGlyphByGlyph) {
  EXPECT_EQ(Make("3/∞ Привет مرحبا नमस्ते สวัสดี 🎁❤️\n", {900, 60})->MissingGlyphs(), 0);
  // U+10FFFD is a private-use code point, so no fallback font is expected to supply it.
  EXPECT_EQ(Make("a\U0010FFFD", {900, 60})->MissingGlyphs(), 1);
}

TEST_F(TextTest, ArabicJoinsAndKeepsItsDigitsInOrder) {
  const std::vector<std::uint32_t> digits = Ids(Arrange("12"));
  // Glyphs come in visual order from the left. The number ends the right-to-left text, so its
  // digits are line[0] and line[1], and the first letter is line.back().
  const std::vector<std::uint32_t> line = Ids(Arrange("مستوى 12", true));
  EXPECT_THAT(digits, ElementsAre(line[0], line[1]));
  EXPECT_NE(line.back(), Ids(Arrange("م")).back()) << "the first letter takes its joining form";

  // Minutes and seconds: the first value stands rightmost, and each number still reads left to right.
  const auto id = [](const char* character) { return Ids(Arrange(character, true)).front(); };
  // Spaces place no glyph, so seven characters are expected to give six ids.
  EXPECT_THAT(Ids(Arrange("57د 39ث", true)), ElementsAre(id("ث"), id("3"), id("9"), id("د"), id("5"), id("7")));
  // A sign stays before its number.
  EXPECT_THAT(Ids(Arrange("+60 ث", true)), ElementsAre(id("ث"), id("+"), id("6"), id("0")));
  EXPECT_THAT(Ids(Arrange("−1 روح", true)).back(), id("1"));
  EXPECT_THAT(Ids(Arrange("10-20 ث", true)), ElementsAre(id("ث"), id("1"), id("0"), id("-"), id("2"), id("0")));
}

TEST_F(TextTest, HindiFormsConjunctsAndMovesTheSignI) {
  EXPECT_EQ(Arrange("क्ष").Glyphs.size(), 1U);
  // The vowel sign is typed after the consonant but drawn to its left, which leaves the consonant
  // as the last glyph.
  EXPECT_EQ(Ids(Arrange("कि")).back(), Ids(Arrange("क")).back());
}

TEST_F(TextTest, StyleColourYieldsToTheTemplates) {
  EXPECT_EQ(InstantiateYaml("Text: Hello")->Get<Text>()->Color, Theme::ColorOf("ink"));
  EXPECT_EQ(InstantiateYaml("Text: {Color: white}")->Get<Text>()->Color, Color::White());
}

TEST_F(TextTest, FieldTakesTypingUntilEnterOrAPressElsewhere) {
  const auto field = InstantiateYaml("Canvas:\n/Name: {extends: Kit/TextField, TextField: {CharacterLimit: 4}}")
                         ->GetInChildren<TextField>();
  std::vector<std::string> entered;
  field->EditEnded.Subscribe(field, [&](const std::string& text) { entered.push_back(text); });
  const auto type = [](const std::string& text) {
    Input::Type(text);
    RunFrames();
  };
  RunFrames();

  // Nothing has been pressed yet, so this typing must go nowhere, as must the one after Enter.
  type("no");
  Tap(Screen::Size() / 2.0F);
  // The limit of 4 counts characters, not bytes: Zoëë stays, the y is refused, and the backspace
  // leaves Zoë. Pressing the field again keeps that text, so the later ! is added to it.
  type("Zoëëy");
  Input::PressKey(Key::Backspace);
  RunFrames();
  Input::PressKey(Key::Enter);
  RunFrames();
  type("no");
  Tap(Screen::Size() / 2.0F);
  type("!");
  Tap({10, 10});
  EXPECT_THAT(entered, ElementsAre("Zoë", "Zoë!"));
}

}  // namespace
}  // namespace Pellmar::Testing
