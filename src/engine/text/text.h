#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/graphic.h"

namespace Pellmar::Engine {

struct TextFrame;
struct TextLayout;

PELLMAR_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// An entry of the theme's `text` section. The outline and the shadow's drop are in ems, so they follow the size.
struct TextStyle {
  std::string Font = "M PLUS 2";
  int Weight = 700;
  float Size = 40;
  float LineHeight = 1.2F;
  Engine::Color Color;
  /// Multiplies the colour at the foot of the letters.
  Engine::Color Foot;
  float Outline = 0;
  float Shadow = 0;
  Engine::Color OutlineColor = Engine::Color::Black();

  PELLMAR_FIELDS(Font, Weight, Size, LineHeight, Color, Foot, Outline, Shadow, OutlineColor)
};

/// A text in its node's box. What is left unset, `Color` included, comes from its style. Any field may be written at
/// any time: shaping and layout happen when something next asks for them.
class Text : public Graphic, public LayoutSize {
  PELLMAR_CLASS(Text, Graphic)

 public:
  static constexpr std::string_view MainField = "Value";

  /// UTF-8, with the tags that `RichText` knows.
  std::string Value;
  std::string Style = "Body";
  /// In logical pixels, before shrinking; 0 for the style's.
  float Size = 0;
  /// An installed family; empty for the style's.
  std::string Font;
  std::optional<float> Outline;
  std::optional<Engine::Color> OutlineColor;
  TextAlign Align = TextAlign::Center;
  bool Wrap = true;
  /// Shrinks, to no less than 40% of its size, until it fits the box.
  bool ShrinkToFit = true;
  /// Between characters, in hundredths of an em.
  float Spacing = 0;
  bool RightToLeft = false;
  /// The language of its words (as "ja"), which decides where its lines may break; empty for `WordsLanguage`.
  std::string Language;
  /// Off shows tags as they stand, as a player's own words need.
  bool Rich = true;
  /// When above 0, it is drawn at no more than this size: a group of texts that share one size writes it. Not saved.
  float SizeLimit = 0;

  Text();
  ~Text() override;

  /// The language of the game's words, whose rules break the lines of every text that names no language of its own,
  /// whether its words came by a key or were written into it; empty for the common rules.
  static const std::string& WordsLanguage();
  static void SetWordsLanguage(std::string language);

  const std::string& GetText() const { return Value; }
  void SetText(std::string text) { Value = std::move(text); }
  void SetNumber(int number) { Value = std::to_string(number); }
  /// Also takes the style's colour.
  void SetStyle(std::string style);
  /// `Size`, or the style's.
  float FontSize() const;

  /// What a reader sees: `Value` without its tags.
  std::string PlainText() const;
  /// The plain text of each line, as it is broken now.
  std::vector<std::string> LineTexts() const;
  /// It sticks out of its box, or fits only by splitting a word.
  bool Overflows() const;
  int MissingGlyphs() const;
  /// The size that it is drawn at, after shrinking.
  float FittedSize() const;
  /// The size that it would be drawn at without `SizeLimit`.
  float OwnFittedSize() const;
  /// In the node's space: the point on the baseline where one more character would go.
  Vec2 EndPoint() const;
  /// In the node's space: the box of its lines as they are drawn.
  Rect InkRect() const;

  float PreferredWidth() override;
  float PreferredHeight() override;
  void Emit(GraphicMesh& mesh) override;
  void OnCheck() override;

 protected:
  void OnCreate() override;

 private:
  struct Cache;

  const TextStyle& Look() const;
  Engine::Color ShownColor() const;
  float OutlineWidth() const;
  Rect Room() const;
  TextFrame FrameAt(float size) const;
  Cache& Shaped() const;
  const TextLayout& Arranged() const;

  std::unique_ptr<Cache> cache_;

  PELLMAR_FIELDS(Value, Style, Size, Font, Outline, OutlineColor, Align, Wrap, ShrinkToFit, Spacing, RightToLeft,
                 Language, Rich)
  PELLMAR_OPERATIONS(SetText, SetStyle)
};

}  // namespace Pellmar::Engine
