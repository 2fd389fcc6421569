#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/sprite/bitmap.h"

namespace Pellmar::Engine {

/// Lengths are in ems, so one shaping serves every size.
struct ShapedGlyph {
  std::uint32_t Id = 0;  ///< 0 when the face has no picture for the character.
  int Cluster = 0;       ///< Index of the first character it stands for.
  float Advance = 0;
  Vec2 Offset{0, 0};
};

struct GlyphPicture {
  Bitmap Pixels;
  Rect Area;  ///< In ems from the pen position on the baseline.
};

/// One font file at one weight. A face lighter than the weight asked for is thickened to match.
class FontFace {
 public:
  FontFace(const std::string& file, int index, int weight);
  ~FontFace();

  bool Has(char32_t character) const;
  /// Its glyphs carry their own colours, and take neither tint nor outline.
  bool IsColored() const;
  /// Shapes `count` characters from `first`, all of one script and direction. The result is in reading order.
  std::vector<ShapedGlyph> Shape(std::u32string_view text, int first, int count, bool right_to_left) const;
  /// White unless the face is coloured; `outline` (in ems) grows the glyph on every side.
  GlyphPicture Draw(std::uint32_t glyph, float pixels_per_em, float outline) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// An installed family at one weight, with the other installed fonts behind it for the characters it lacks.
class Font {
 public:
  /// `weight` runs from 100 to 900. Fonts live as long as the process.
  static Font& Get(const std::string& family, int weight);
  /// Null when no colour emoji font is installed.
  static const FontFace* Emoji();

  /// The family's own face when no font has the character.
  const FontFace& FaceFor(char32_t character);

  ~Font();

 private:
  Font(const std::string& family, int weight);

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Pellmar::Engine
