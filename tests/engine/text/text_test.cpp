#include "engine/text/text.h"

#include "engine/text/text_field.h"
#include "engine/text/text_layout.h"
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

  static TextLayout Arrange(const std::string& value, bool right_to_left = false, float width = 2000) {
    return ShapedText(RichText::Parse(value, 40), Font::Get("M PLUS 2", 700), right_to_left, 0)
        .Arrange({.Box = {width, 400}, .Size = 40, .MinSize = 40});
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

  text->Box().SetSize({text->PreferredWidth() * 0.7F, 200});
  EXPECT_NEAR(text->FittedSize(), 28, 0.5) << "a word shrinks before it is split";
  EXPECT_FALSE(text->Overflows());

  text->Box().SetSize({80, 30});
  EXPECT_TRUE(text->Overflows());
  text->Value = "Hi";
  EXPECT_FALSE(text->Overflows());
}

TEST_F(TextTest, BreaksLines) {
  EXPECT_EQ(Arrange("one\n\ntwo<br>three").Lines, 4);
  EXPECT_EQ(Arrange("pack the boxes", false, 220).Lines, 2);
  EXPECT_GT(Arrange("引っ越しの準備をしましょう", false, 220).Lines, 1);
  EXPECT_EQ(Arrange("unbreakable", false, 1).Lines, 11);

  const Ref<Text> text = Make("pack the boxes", {220, 10});
  text->Box().SetSize({220, text->PreferredHeight()});
  EXPECT_EQ(text->FittedSize(), 40);
}

TEST_F(TextTest, TagsColourAndSizeTheirCharacters) {
  const TextLayout layout = Arrange("a<color=#FF0000>b<size=150%>c</color>d</size><size=20>e");
  std::vector<std::string> looks;
  for (const PlacedGlyph& glyph : layout.Glyphs) {
    looks.push_back(fmt::format("{} {}", glyph.Size, glyph.Tint ? glyph.Tint->ToHex() : "-"));
  }
  EXPECT_THAT(looks, ElementsAre("40 -", "40 #FF0000", "60 #FF0000", "60 -", "20 -"));
  EXPECT_EQ(Make("1 < 2 > <b> <size=x></color><", {900, 60})->PlainText(), "1 < 2 > <b> <size=x><");
}

TEST_F(TextTest, FallsBackGlyphByGlyph) {
  EXPECT_EQ(Make("3/∞ Привет مرحبا नमस्ते สวัสดี 🎁❤️\n", {900, 60})->MissingGlyphs(), 0);
  EXPECT_EQ(Make("a\U0010FFFD", {900, 60})->MissingGlyphs(), 1);
}

TEST_F(TextTest, ArabicJoinsAndKeepsItsDigitsInOrder) {
  const std::vector<std::uint32_t> digits = Ids(Arrange("12"));
  const std::vector<std::uint32_t> line = Ids(Arrange("مستوى 12", true));
  EXPECT_THAT(digits, ElementsAre(line[0], line[1]));
  EXPECT_NE(line.back(), Ids(Arrange("م")).back()) << "the first letter takes its joining form";

  // Minutes and seconds: the first value stands rightmost, and each number still reads left to right.
  const auto id = [](const char* character) { return Ids(Arrange(character, true)).front(); };
  EXPECT_THAT(Ids(Arrange("57د 39ث", true)), ElementsAre(id("ث"), id("3"), id("9"), id("د"), id("5"), id("7")));
}

TEST_F(TextTest, HindiFormsConjunctsAndMovesTheSignI) {
  EXPECT_EQ(Arrange("क्ष").Glyphs.size(), 1U);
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

  type("no");
  Tap(Screen::Size() / 2.0F);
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
