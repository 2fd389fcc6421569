#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace Pellmar::Engine {

struct PlacedGlyph {
  const FontFace* Face = nullptr;
  std::uint32_t Id = 0;
  Vec2 Position{0, 0};  ///< Of the pen, from the bottom left corner of the box.
  float Size = 0;
  std::optional<Color> Tint;
};

/// Where a text has to go. Lengths are in logical pixels.
struct TextFrame {
  Vec2 Box{0, 0};
  float Size = 0;
  /// The text shrinks down to this size to fit the box.
  float MinSize = 0;
  float LineHeight = 1.2F;  ///< In ems.
  bool Wrap = true;
  Vec2 Align{0.5F, 0.5F};  ///< (0, 0) is bottom left, (1, 1) top right.

  bool operator==(const TextFrame&) const = default;
};

struct TextLayout {
  std::vector<PlacedGlyph> Glyphs;  ///< Line by line, left to right.
  float Size = 0;                   ///< After shrinking.
  int Lines = 0;
  std::vector<int> LineStarts;  ///< The index of each line's first character.
  Vec2 Extent{0, 0};
  Vec2 End{0, 0};  ///< On the baseline, where the next character would go.
  bool Overflows = false;
};

/// A text turned into glyphs, ready to be broken into lines at any size.
class ShapedText {
 public:
  ShapedText() = default;
  /// `spacing` is added between characters, in ems. Without `right_to_left` the first letter sets the direction.
  /// `language` (as "ja") decides where lines may break: a Japanese text with zero-width spaces in it breaks only
  /// there, unless a phrase alone is wider than the box.
  ShapedText(const RichText& text, Font& font, bool right_to_left, float spacing, const std::string& language = {});

  TextLayout Arrange(const TextFrame& frame) const;
  /// The room it takes at the frame's full size.
  Vec2 Measure(const TextFrame& frame) const;
  int MissingGlyphs() const;

 private:
  /// `InPhrase` is allowed by the rules of the script, but falls inside a marked phrase.
  enum class Break : std::uint8_t { Never, LastResort, InPhrase, Allowed, Forced };

  struct Glyph {
    ShapedGlyph Shape;
    const FontFace* Face = nullptr;
    RichText::Look Look;
    int Level = 0;  ///< Odd levels run right to left.
    bool IsSpace = false;
    Break After = Break::Never;
  };

  /// Lengths are in ems.
  struct Line {
    int First = 0;
    int Last = 0;  ///< Exclusive, and before the trailing spaces.
    float Width = 0;
    float Scale = 1;
    bool SplitsWord = false;
    bool SplitsPhrase = false;

    bool Splits() const { return SplitsWord || SplitsPhrase; }
  };

  void MarkBreaks(const std::u32string& characters, const std::string& language);
  Line TakeLine(int& next, float width) const;
  std::vector<Line> BreakLines(const TextFrame& frame, float size) const;
  std::vector<Line> Balance(std::vector<Line> lines, TextFrame frame, float size) const;
  float FittingSize(const TextFrame& frame) const;
  std::vector<const Glyph*> InVisualOrder(const Line& line) const;
  int FirstCharacter(const Line& line) const;
  static Vec2 Extent(const std::vector<Line>& lines, const TextFrame& frame, float size);
  static bool Fits(const std::vector<Line>& lines, const TextFrame& frame, float size);

  std::vector<Glyph> glyphs_;
  bool right_to_left_ = false;
};

}  // namespace Pellmar::Engine
