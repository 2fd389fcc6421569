/*
 * Finds installed fonts through fontconfig, shapes text with HarfBuzz and turns glyphs into pixels
 * with FreeType. A `Font` picks the face for a character; the glyph ids that a face's `Shape`
 * gives are good only for the same face's `Draw`. Fonts and faces sit in static maps that drop
 * nothing while the game runs, so the pointers between them stay valid. Those maps, and the size
 * that drawing sets on a face, are changed without a lock.
 */
#include "engine/text/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

namespace Pellmar::Engine {
namespace {

/// Tried in this order before whatever else is installed, so that machines agree on how a text looks.
constexpr std::array PreferredFallbacks{"Noto Sans",      "Noto Sans Arabic", "Noto Sans Devanagari",
                                        "Noto Sans Thai", "Noto Sans Math",   "Noto Sans Symbols2"};
constexpr const char* EmojiFamily = "Noto Color Emoji";
constexpr int RegularWeight = 400;
// In ems per step of weight: a face of weight 400 asked for at 700 gains 300 * 0.00011 = 0.033 em.
constexpr float ThickeningPerWeight = 0.00011F;
constexpr float FixedPointOne = 64;

// The release function is part of the type, so a handle is no bigger than a pointer and nobody has
// to pass the function along.
template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;
using Pattern = Handle<FcPattern, FcPatternDestroy>;

// FreeType counts in 64ths of a pixel: 1.5 pixels become 96.
FT_Pos ToFixedPoint(float pixels) {
  return std::lround(pixels * FixedPointOne);
}

// A failed start throws and is tried again at the next call. The library is never released, so
// faces in static maps can still be closed when the process ends.
FT_Library FreeType() {
  static const FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("FreeType could not start");
    return made;
  }();
  return library;
}

void AddFamily(const Pattern& pattern, const char* family) {
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
}

// Families count in the order they are added, so the one asked for comes before the fallbacks.
// Both substitutions must follow the last addition and come before any match or sort, as
// fontconfig requires.
Pattern MakePattern(const std::string& family, int weight) {
  Pattern pattern(FcPatternCreate());
  AddFamily(pattern, family.c_str());
  for (const char* fallback : PreferredFallbacks) AddFamily(pattern, fallback);
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

// The weight is part of the key because the thickening is worked out once per face. A map's
// entries never move, so the reference stays good; a face that cannot be read throws and leaves no
// entry.
const FontFace& OpenFace(const FcPattern* font, int weight) {
  static std::map<std::tuple<std::string, int, int>, FontFace> faces;
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) throw std::runtime_error("A font has no file");
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  const std::string path = reinterpret_cast<const char*>(file);
  return faces.try_emplace({path, index, weight}, path, index, weight).first->second;
}

// Fontconfig gives the nearest font when the family is missing, so the face may belong to another
// family. The match can be freed on return, since `OpenFace` copies the path.
const FontFace& BestFace(const Pattern& pattern, int weight) {
  FcResult result = FcResultNoMatch;
  const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match) throw std::runtime_error("No font is installed");
  return OpenFace(match.get(), weight);
}

Bitmap ToBitmap(const FT_Bitmap& source) {
  Bitmap result(static_cast<int>(source.width), static_cast<int>(source.rows));
  for (int y = 0; y < result.Height; ++y) {
    // Rows are `pitch` bytes apart, which may be more than the width needs.
    const unsigned char* in = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
    for (int x = 0; x < result.Width; ++x) {
      if (source.pixel_mode == FT_PIXEL_MODE_BGRA) {
        std::ranges::copy(std::array{in[2], in[1], in[0], in[3]}, result.At(x, y));
        in += 4;
      } else {
        // Coverage goes into all four channels, which makes white with its alpha multiplied in:
        // 128 becomes (128, 128, 128, 128). Coloured bitmaps come from FreeType multiplied in the
        // same way.
        std::fill_n(result.At(x, y), 4, *in++);
      }
    }
  }
  return result;
}

GlyphPicture ToPicture(const FT_Bitmap& source, int left, int top, float pixels_per_em) {
  // The clear margin keeps the edges soft wherever the glyph lands between pixels.
  Bitmap pixels = ToBitmap(source).Padded(1, 1);
  const auto ems = [&](int length) { return static_cast<float>(length) / pixels_per_em; };
  // `top` is measured upwards from the baseline, so y is the lower edge. An 8 by 10 bitmap with
  // left 2 and top 9, at 20 pixels per em, is padded to 10 by 12 and gives x 0.05, y -0.1, width
  // 0.5 and height 0.6.
  const Rect area{ems(left - 1), ems(top + 1 - pixels.Height), ems(pixels.Width), ems(pixels.Height)};
  return {std::move(pixels), area};
}

/// Emoji come as bitmaps of one size.
GlyphPicture DrawColored(FT_Face face, std::uint32_t glyph, float pixels_per_em) {
  if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return {};
  const float stored_size = face->size->metrics.y_ppem;
  GlyphPicture picture = ToPicture(face->glyph->bitmap, face->glyph->bitmap_left, face->glyph->bitmap_top, stored_size);
  // The area is in ems of the stored size and holds for any size asked for, so only the pixels
  // change. They are never enlarged. With 100 stored pixels per em, a picture 1.25 em wide drawn
  // at 32 shrinks from 125 pixels to 40.
  if (pixels_per_em < stored_size) {
    const auto pixels = [&](float ems) { return static_cast<int>(std::ceil(ems * pixels_per_em)); };
    picture.Pixels = picture.Pixels.Shrunk(pixels(picture.Area.Width), pixels(picture.Area.Height));
  }
  return picture;
}

/// Adds a round-cornered band outside the glyph's edges.
void Grow(FT_Glyph& glyph, float pixels) {
  FT_Stroker made = nullptr;
  if (FT_Stroker_New(FreeType(), &made) != 0) return;
  const Handle<FT_StrokerRec_, FT_Stroker_Done> stroker(made);
  FT_Stroker_Set(made, ToFixedPoint(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // On success the old glyph is freed and `glyph` points to the new one; on failure it stays as it
  // was, without the band.
  FT_Glyph_StrokeBorder(&glyph, made, /*inside=*/0, /*destroy=*/1);
}

}  // namespace

// The same file opened twice, for pixels and for shaping, which is why HarfBuzz's glyph ids fit
// FreeType.
struct FontFace::State {
  Handle<FT_FaceRec_, FT_Done_Face> Face;
  Handle<hb_font_t, hb_font_destroy> Shaper;
  float UnitsPerEm = 1;
  float Thickening = 0;
};

FontFace::FontFace(const std::string& file, int index, int weight) : state_(std::make_unique<State>()) {
  FT_Face face = nullptr;
  if (FT_New_Face(FreeType(), file.c_str(), index, &face) != 0)
    throw std::runtime_error("Cannot read the font " + file);
  state_->Face.reset(face);

  const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
  const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), index));
  // HarfBuzz counts references: the font keeps the tables and they keep the blob, so the local
  // handles may go.
  state_->Shaper.reset(hb_font_create(tables.get()));
  state_->UnitsPerEm = static_cast<float>(hb_face_get_upem(tables.get()));

  const auto* metrics = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (metrics != nullptr && !IsColored()) {
    // A face heavier than the weight asked for is left alone, never thinned.
    state_->Thickening = static_cast<float>(std::max(0, weight - metrics->usWeightClass)) * ThickeningPerWeight;
  }
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
  return FT_Get_Char_Index(state_->Face.get(), character) != 0;
}

// Both are needed: `DrawColored` selects a stored size, which a colour font made of outlines alone
// does not have.
bool FontFace::IsColored() const {
  return FT_HAS_COLOR(state_->Face) && FT_HAS_FIXED_SIZES(state_->Face);
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text, int first, int count, bool right_to_left) const {
  const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  // The whole text is passed so that letters at the ends of the run join with their neighbours.
  // Clusters therefore count from the start of `text`, not from `first`.
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                      first, count);
  hb_buffer_set_direction(buffer.get(), right_to_left ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
  // Fills in only what is unset, here script and language, so the direction above stands.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(state_->Shaper.get(), buffer.get(), nullptr, 0);
  // HarfBuzz gives glyphs from left to right: three right-to-left letters come as clusters 2, 1, 0
  // and are turned to 0, 1, 2.
  if (right_to_left) hb_buffer_reverse(buffer.get());

  unsigned length = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &length);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const auto ems = [&](hb_position_t units) { return static_cast<float>(units) / state_->UnitsPerEm; };
  std::vector<ShapedGlyph> glyphs(length);
  for (unsigned i = 0; i < length; ++i) {
    // After shaping, `codepoint` holds a glyph id, no longer a character.
    glyphs[i] = {infos[i].codepoint, static_cast<int>(infos[i].cluster), ems(positions[i].x_advance),
                 Vec2(ems(positions[i].x_offset), ems(positions[i].y_offset))};
  }
  return glyphs;
}

GlyphPicture FontFace::Draw(std::uint32_t glyph, float pixels_per_em, float outline) const {
  FT_Face face = state_->Face.get();
  if (IsColored()) return DrawColored(face, glyph, pixels_per_em);

  FT_Glyph shape = nullptr;
  // Without hinting the shape keeps its proportions at every size, and without bitmaps there is an
  // outline for `Grow` to work on. Zero resolution means 72 dots per inch, where a point is a
  // pixel.
  if (FT_Set_Char_Size(face, 0, ToFixedPoint(pixels_per_em), 0, 0) != 0 ||
      FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &shape) != 0) {
    return {};
  }
  // The band widens a stem on both sides, so each takes half the thickening. Outline 0.05 and
  // thickening 0.033 at 40 pixels per em give 2.66 pixels.
  const float growth = (outline + state_->Thickening / 2) * pixels_per_em;
  if (growth > 0) Grow(shape, growth);
  const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0;
  // Taken only now, since growing and rendering each replace `shape`; it frees the bitmap, or the
  // outline if rendering failed.
  const Handle<FT_GlyphRec_, FT_Done_Glyph> owner(shape);
  if (!drawn) return {};
  const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(shape);
  return ToPicture(bitmap->bitmap, bitmap->left, bitmap->top, pixels_per_em);
}

struct Font::State {
  Pattern Wanted;
  int Weight = RegularWeight;
  const FontFace* Own = nullptr;
  Handle<FcFontSet, FcFontSetDestroy> Fallbacks;
  std::unordered_map<char32_t, const FontFace*> Chosen;

  const FontFace* FindFallback(char32_t character) {
    FcResult result = FcResultNoMatch;
    // Sorted at the first character the own face lacks, as this goes through every installed font.
    // `FcTrue` drops fonts that add no characters to those before them.
    if (!Fallbacks) Fallbacks.reset(FcFontSort(nullptr, Wanted.get(), FcTrue, nullptr, &result));
    if (!Fallbacks) return Own;
    for (const FcPattern* font : std::span(Fallbacks->fonts, Fallbacks->nfont)) {
      FcCharSet* covered = nullptr;
      // Coverage is read from the pattern, so only the font that is chosen gets opened.
      if (FcPatternGetCharSet(font, FC_CHARSET, 0, &covered) == FcResultMatch && FcCharSetHasChar(covered, character)) {
        return &OpenFace(font, Weight);
      }
    }
    return Own;
  }
};

Font::Font(const std::string& family, int weight) : state_(std::make_unique<State>()) {
  state_->Wanted = MakePattern(family, weight);
  state_->Weight = weight;
  state_->Own = &BestFace(state_->Wanted, weight);
}

Font::~Font() = default;

Font& Font::Get(const std::string& family, int weight) {
  static std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts;
  std::unique_ptr<Font>& font = fonts[{family, weight}];
  // If the constructor throws, the slot stays empty and the next call tries again.
  if (!font) font.reset(new Font(family, weight));
  return *font;
}

const FontFace* Font::Emoji() {
  static const FontFace& face = BestFace(MakePattern(EmojiFamily, RegularWeight), RegularWeight);
  // Without the emoji family the match is some ordinary font, which this test turns away.
  return face.IsColored() ? &face : nullptr;
}

const FontFace& Font::FaceFor(char32_t character) {
  // A new slot starts as null. The answer is kept even when no font has the character, so the
  // search runs once per character.
  const FontFace*& face = state_->Chosen[character];
  if (face == nullptr) face = state_->Own->Has(character) ? state_->Own : state_->FindFallback(character);
  return *face;
}

}  // namespace Pellmar::Engine
