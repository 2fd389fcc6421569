/*
 * Draws a text component in stages that run only when something asks: the style is looked up by
 * name, the glyphs are shaped, and the glyphs are laid out in a frame. Shaped and Arranged compare
 * what they need with what the last result was made from, so fields can be written without any
 * notice, and the const queries still write to the cache. Emit goes through the same stages and
 * then adds a quad for each picture, taken from an atlas table that all texts share.
 */
#include "engine/text/text.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/frame.h"
#include "engine/core/input.h"
#include "engine/sprite/atlas.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace Pellmar::Engine {
namespace {

constexpr std::string_view StyleSection = "text";
/// No real colour has a negative channel, so this marks one that the template left to the style.
constexpr Color UnsetColor{-1, -1, -1, 1};
constexpr float SmallestShare = 0.4F;
constexpr float CapHeight = 0.73F;
/// Glyphs seldom land on whole pixels, and stay crisp only when they have more than they need.
constexpr float Oversampling = 1.4F;
constexpr float SizesPerOctave = 4;

struct AtlasGlyph {
  SpriteRegion Region;
  Rect Area;
};

// Picture sizes are rounded up to quarter octaves, so that nearby sizes share one: 50 pixels gives
// ceil(5.64 * 4) = 23, drawn at 2^5.75, about 54. The reference points into the static table, and
// a later call may erase the entry, so use it at once.
const AtlasGlyph& InAtlas(const PlacedGlyph& glyph, float outline) {
  static std::map<std::tuple<const FontFace*, std::uint32_t, int, float>, AtlasGlyph> known;
  static int generation = 0;
  // When the atlas has moved to another generation, entries whose region no longer holds are
  // dropped, so that the table does not keep keys nobody asks for again.
  if (std::exchange(generation, Atlas::Generation()) != Atlas::Generation())
    std::erase_if(known, [](const auto& entry) { return !Atlas::Check(entry.second.Region); });

  // The lower bound also keeps log2 away from zero and negative sizes.
  const float wanted = std::clamp(glyph.Size * Screen::Density() * Oversampling, 8.0F, 320.0F);
  const float step = std::ceil(std::log2(wanted) * SizesPerOctave);
  // A new key gets an empty entry here. Check has to refuse its default region, or the glyph would
  // never be drawn.
  AtlasGlyph& entry = known[{glyph.Face, glyph.Id, static_cast<int>(step), outline}];
  if (Atlas::Check(entry.Region)) return entry;
  const GlyphPicture picture = glyph.Face->Draw(glyph.Id, std::exp2(step / SizesPerOctave), outline);
  entry = {Atlas::Add(picture.Pixels), picture.Area};
  return entry;
}

/// `outline` and `drop` are in ems. Returns the area drawn, in ems from the pen.
Rect AddGlyph(GraphicMesh& mesh, const PlacedGlyph& glyph, Vec2 origin, const Color& color, float outline, float drop) {
  const auto& [region, area] = InAtlas(glyph, outline);
  // Y points up, so the drop is subtracted.
  const Vec2 pen = origin + glyph.Position - Vec2(0, drop * glyph.Size);
  mesh.Add(region.Page, Rect::Between(pen + area.Min() * glyph.Size, pen + area.Max() * glyph.Size), region.Uv(),
           color);
  return area;
}

// Blends each corner's tint from `foot` at the baseline to white at the height of capitals. The
// clamp gives the bottom of a descender the full foot colour, and leaves a corner at 0.73 em or
// above as it was.
void ShadeFoot(GraphicQuad& quad, const Rect& area, const Color& foot) {
  const auto shade_at = [&](float height) { return Lerp(foot, Color::White(), Clamp01(height / CapHeight)); };
  for (const int corner : {0, 3}) quad.Corners[corner].Tint = quad.Corners[corner].Tint * shade_at(area.Y);
  for (const int corner : {1, 2}) quad.Corners[corner].Tint = quad.Corners[corner].Tint * shade_at(area.Max().y);
}

// The enum runs row by row from the top left, while y grows upwards, so rows are flipped: Right is
// 5, which gives column 2 and row 1, thus (1, 0.5).
Vec2 AlignmentOf(TextAlign align) {
  const int index = static_cast<int>(align);
  return Vec2(index % 3, 2 - index / 3) / 2.0F;
}

}  // namespace

PELLMAR_REGISTER(Text)

/// Each result lies beside what it was made from.
struct Text::Cache {
  std::optional<std::string> StyleName;
  TextStyle Style;
  // Types and order must match the std::tie in Shaped. It is empty until the first shaping.
  std::optional<std::tuple<std::string, std::string, int, float, float, bool, std::string, bool>> Source;
  ShapedText Glyphs;
  std::optional<TextFrame> Frame;
  TextLayout Layout;
  /// Without the size limit.
  std::optional<TextFrame> OwnFrame;
  float OwnSize = 0;
};

Text::Text() : cache_(std::make_unique<Cache>()) {
  // The marker lets OnCreate tell a colour that was set from one that was not.
  Color = UnsetColor;
}

Text::~Text() = default;

void Text::OnCreate() {
  // From here on the field holds a real colour, so a later write to `Style` alone keeps it, while
  // SetStyle replaces it.
  Color = ShownColor();
}

void Text::OnCheck() {
  // Called only so that a missing style is reported by the check.
  Look();
}

void Text::SetStyle(std::string style) {
  Style = std::move(style);
  Color = Look().Color;
}

// The name is stored before the lookup, so a missing style is reported once and not at every call.
// The reference is to the cached style, which the next change of name overwrites.
const TextStyle& Text::Look() const {
  if (cache_->StyleName == Style) return cache_->Style;
  cache_->StyleName = Style;
  const Data* style = Theme::Find(StyleSection, Style);
  if (style == nullptr) Fault("{}: the theme has no text style \"{}\"", GetNode().Path(), Style);
  return cache_->Style = style != nullptr ? style->As<TextStyle>() : TextStyle{};
}

Color Text::ShownColor() const {
  // The alpha counts even while the colour is unset: 0.5 over a style's 0.8 shows as 0.4.
  return Color.R < 0 ? Look().Color.WithAlpha(Look().Color.A * Color.A) : Color;
}

float Text::FontSize() const {
  return Size > 0 ? Size : Look().Size;
}

float Text::OutlineWidth() const {
  return Outline.value_or(Look().Outline);
}

// Leaves room for the outline at both sides: a box 100 wide with an outline of 0.1 em at size 40
// loses 4 on each, leaving 92. The margin is at most half the box, so the width does not turn
// negative.
Rect Text::Room() const {
  const Rect box = Box().LocalRect();
  const float margin = std::clamp(box.Width / 2, 0.0F, std::max(0.0F, OutlineWidth() * FontSize()));
  return {box.X + margin, box.Y, box.Width - 2 * margin, box.Height};
}

namespace {

std::string& WordsLanguageOfTheGame() {
  static std::string language;
  return language;
}

// The language is static and outlives each text, so a reset has to clear it.
const FrameHook ForgetWordsLanguage(Phase::Reset, [] { WordsLanguageOfTheGame().clear(); });

}  // namespace

const std::string& Text::WordsLanguage() {
  return WordsLanguageOfTheGame();
}

void Text::SetWordsLanguage(std::string language) {
  WordsLanguageOfTheGame() = std::move(language);
}

Text::Cache& Text::Shaped() const {
  const std::string& family = Font.empty() ? Look().Font : Font;
  const float size = FontSize();
  const std::string& language = Language.empty() ? WordsLanguage() : Language;
  // `size` belongs here because Parse turns tags such as `<size=60>` into shares of it.
  const auto source = std::tie(Value, family, Look().Weight, size, Spacing, RightToLeft, language, Rich);
  if (!cache_->Source || *cache_->Source != source) {
    cache_->Glyphs = ShapedText(Rich ? RichText::Parse(Value, size) : RichText::Plain(Value),
                                Engine::Font::Get(family, Look().Weight), RightToLeft, Spacing / 100, language);
    cache_->Source = source;
    // The new glyphs may meet an unchanged frame, which would otherwise keep the layout of the old
    // ones.
    cache_->Frame.reset();
    cache_->OwnFrame.reset();
  }
  return *cache_;
}

// The smallest size comes from FontSize and not from `size`, so a limit does not lower it: a text
// of 50 shrinks to 20 at the least, even when limited to 30. Without shrinking both sizes are
// equal, and no search takes place.
TextFrame Text::FrameAt(float size) const {
  return {.Box = Room().Size(),
          .Size = size,
          .MinSize = std::min(size, FontSize() * (ShrinkToFit ? SmallestShare : 1)),
          .LineHeight = Look().LineHeight,
          .Wrap = Wrap,
          .Align = AlignmentOf(Align)};
}

const TextLayout& Text::Arranged() const {
  Cache& cache = Shaped();
  const TextFrame frame = FrameAt(SizeLimit > 0 ? std::min(FontSize(), SizeLimit) : FontSize());
  if (cache.Frame != frame) {
    cache.Layout = cache.Glyphs.Arrange(frame);
    cache.Frame = frame;
  }
  return cache.Layout;
}

std::string Text::PlainText() const {
  return Rich ? EncodeUtf8(RichText::Parse(Value, FontSize()).Characters) : Value;
}

std::vector<std::string> Text::LineTexts() const {
  const std::u32string characters = (Rich ? RichText::Parse(Value, FontSize()) : RichText::Plain(Value)).Characters;
  // Starts are indices into the characters without tags, so the same parse is needed here as for
  // shaping. A line runs up to the next start and keeps its trailing spaces and line break.
  const std::vector<int>& starts = Arranged().LineStarts;
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : characters.size();
    lines.push_back(EncodeUtf8(std::u32string_view(characters).substr(starts[i], end - starts[i])));
  }
  return lines;
}

bool Text::Overflows() const {
  return Arranged().Overflows;
}

int Text::MissingGlyphs() const {
  return Shaped().Glyphs.MissingGlyphs();
}

float Text::FittedSize() const {
  return Arranged().Size;
}

// The unlimited size has its own cache entry, so asking for it does not throw away the layout in
// use.
float Text::OwnFittedSize() const {
  if (SizeLimit <= 0) return FittedSize();
  Cache& cache = Shaped();
  const TextFrame frame = FrameAt(FontSize());
  if (cache.OwnFrame != frame) {
    cache.OwnSize = cache.Glyphs.Arrange(frame).Size;
    cache.OwnFrame = frame;
  }
  return cache.OwnSize;
}

Vec2 Text::EndPoint() const {
  return Room().Min() + Arranged().End;
}

Rect Text::InkRect() const {
  const Rect room = Room();
  const Vec2 extent = Arranged().Extent;
  const Vec2 corner = room.Min() + (room.Size() - extent) * AlignmentOf(Align);
  return {corner.x, corner.y, extent.x, extent.y};
}

float Text::PreferredWidth() {
  if (Value.empty()) return 0;
  // Adds the two margins that Room takes off again, so that the text fits a box of this width.
  return Shaped().Glyphs.Measure({.Size = FontSize(), .Wrap = false}).x + 2 * OutlineWidth() * FontSize();
}

// Wrapping depends on the present width of the box, so the width has to be settled first.
// Shrinking is not counted.
float Text::PreferredHeight() {
  return Shaped()
      .Glyphs.Measure({.Box = Room().Size(), .Size = FontSize(), .LineHeight = Look().LineHeight, .Wrap = Wrap})
      .y;
}

void Text::Emit(GraphicMesh& mesh) {
  const Engine::Color color = ShownColor();
  if (Value.empty() || color.A <= 0) return;
  const std::vector<PlacedGlyph>& glyphs = Arranged().Glyphs;
  const TextStyle& look = Look();
  const Vec2 origin = Room().Min();
  const float outline = OutlineWidth();

  // The outline lies under the letters, and would show through them if it faded no faster than they do.
  const Engine::Color backing = OutlineColor.value_or(look.OutlineColor) * Engine::Color{1, 1, 1, color.A * color.A};
  // All backings go in before the first letter, so that no outline covers the letter beside it.
  for (const PlacedGlyph& glyph : glyphs) {
    if (glyph.Face->IsColored()) continue;
    if (look.Shadow > 0) AddGlyph(mesh, glyph, origin, backing, outline, look.Shadow);
    if (outline > 0) AddGlyph(mesh, glyph, origin, backing, outline, 0);
  }
  for (const PlacedGlyph& glyph : glyphs) {
    // A tag's tint replaces the text's colour, but the text's alpha still fades it. WithAlpha(1)
    // keeps that alpha from being counted twice.
    const Engine::Color own =
        glyph.Face->IsColored() ? Engine::Color::White() : glyph.Tint.value_or(color.WithAlpha(1));
    const Rect area = AddGlyph(mesh, glyph, origin, own.WithAlpha(own.A * color.A), 0, 0);
    // Works on the quad just added, so nothing may be added in between.
    if (look.Foot != Engine::Color::White() && !glyph.Face->IsColored()) ShadeFoot(mesh.Quads.back(), area, look.Foot);
  }
}

}  // namespace Pellmar::Engine
