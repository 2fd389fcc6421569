/*
 * Makes sprites from SVG files and emoji, and paints each into the atlas once per pixel width.
 * `Region` is the drawing path: it rounds the scale to a pixel size, looks for a region of that
 * width, and paints or collects a prepared bitmap when there is none. `Prepare` starts the same
 * painting on another thread and leaves a future under that width. `PlacePrepared` later moves
 * finished futures into the atlas, working through a list shared by all sprites. Whichever of
 * `Region` and `PlacePrepared` comes first takes the future, and the other finds it gone.
 */
#include "engine/sprite/sprite.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/input.h"
#include "engine/gl/display.h"
#include "engine/gl/texture.h"
#include "engine/sprite/bitmap.h"
#include "engine/sprite/svg.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace Pellmar::Engine {
namespace {

constexpr std::string_view EmojiPrefix = "emoji:";
constexpr char TintMark = '@';
constexpr float EmojiSize = 128;
/// Small pictures seldom land on whole pixels, and stay crisp only when they have more than they need.
constexpr float Oversampling = 1.3F;
constexpr float LargestOversampled = 128;
/// A sprite is drawn at few sizes: the pixels it needs are rounded up to a quarter octave.
constexpr float SizesPerOctave = 4;
constexpr float SmallestSide = 16;
constexpr float LargestSide = 2560;

// One per thread, so a guard on one thread does not change what `Region` does on another.
thread_local bool only_preparing = false;
bool placing_ahead = false;

/// A picture that a coming frame puts in the atlas, by the width that it is painted at.
struct Placing {
  const Sprite* Source;
  int Width;
};

std::vector<Placing>& ToPlace() {
  static std::vector<Placing> pictures;
  return pictures;
}

std::shared_ptr<Sprite> FromSvg(const AssetFile& file, std::string_view tint) {
  const Svg svg(file.Text(), tint, file.File);
  // The painter holds its own copy of the `Svg`, so it can run on another thread without reaching
  // back into the sprite.
  return std::make_shared<Sprite>(
      file.Name(), svg.Size(), svg.Border(), [svg](int width, int height) { return svg.Draw(width, height); },
      svg.MostPixels(), /*any_thread=*/true);
}

Bitmap DrawEmoji(const FontFace& face, std::uint32_t glyph, int side) {
  const Bitmap stored = face.Draw(glyph, LargestSide, 0).Pixels;
  // Wide glyphs get equal clear rows above and below: 136x128 becomes 136x136. Asked for more
  // pixels than there are, the function returns the smaller bitmap and does not enlarge it.
  const Bitmap square = stored.Padded(0, std::max(0, stored.Width - stored.Height) / 2);
  return side < square.Width ? square.Shrunk(side, side) : square;
}

std::shared_ptr<Sprite> FromEmoji(std::string_view emoji) {
  const FontFace* face = Font::Emoji();
  if (face == nullptr) return nullptr;
  const std::u32string characters = DecodeUtf8(emoji);
  const std::vector<ShapedGlyph> glyphs = face->Shape(characters, 0, static_cast<int>(characters.size()), false);
  // A sequence of several characters is fine if the font joins it into one glyph. Several glyphs
  // mean that it could not, and glyph 0 is the font's sign for a missing character.
  if (glyphs.size() != 1 || glyphs[0].Id == 0) return nullptr;
  return std::make_shared<Sprite>(
      std::string(emoji), Vec2(EmojiSize), SpriteBorder{},
      [face, glyph = glyphs[0].Id](int width, int) { return DrawEmoji(*face, glyph, width); });
}

// For a side of 64 at scale 1 and density 1, 1.3 is wanted. That rounds up to 2^(2/4), about 1.41,
// and so to 91 pixels. The 0.1 lets a size barely above a step stay on it. The floor also keeps a
// scale of 0 out of the logarithm, and the cap comes last, so a low `most_pixels` wins over the
// floor.
float PixelsPerUnit(float scale, float longest_side, float most_pixels) {
  float wanted = scale * Screen::Density();
  if (wanted * longest_side <= LargestOversampled) wanted *= Oversampling;
  wanted = std::max(wanted, SmallestSide / longest_side);
  const float largest = most_pixels > 0 ? std::min(most_pixels, LargestSide) : LargestSide;
  return std::min(std::exp2(std::ceil(SizesPerOctave * std::log2(wanted) - 0.1F) / SizesPerOctave),
                  largest / longest_side);
}

}  // namespace

PELLMAR_ASSET_KIND(Sprite)

Sprite::Sprite(std::string name, Vec2 size, SpriteBorder border, Painter painter, float most_pixels, bool any_thread)
    : name_(std::move(name)),
      size_(size),
      border_(border),
      painter_(std::move(painter)),
      most_pixels_(most_pixels),
      any_thread_(any_thread) {}

std::shared_ptr<Sprite> Sprite::Load(const AssetFile& file) {
  if (!file.SetEntry) return FromSvg(file, {});
  const auto original = file.SetEntry->As<Asset<Sprite>>();
  // Shares the painter of the entry's sprite but keeps its own name and its own record of regions.
  return std::make_shared<Sprite>(file.Name(), original->size_, original->border_, original->painter_,
                                  original->most_pixels_, original->any_thread_);
}

std::shared_ptr<Sprite> Sprite::Generate(std::string_view path) {
  if (path.starts_with(EmojiPrefix)) return FromEmoji(path.substr(EmojiPrefix.size()));
  const std::size_t mark = path.find(TintMark);
  if (mark == std::string_view::npos) return nullptr;
  const AssetFile* file = Assets::Find(path.substr(0, mark), Extension);
  const std::string_view tint = path.substr(mark + 1);
  // The tint is checked before the file is parsed, so an unknown colour gives null here and not a
  // `DataError` from `Svg`.
  return file != nullptr && !file->SetEntry && Theme::TryColorOf(tint) ? FromSvg(*file, tint) : nullptr;
}

Asset<Sprite> Sprite::Find(std::string_view folder, std::string_view name) {
  for (const Asset<Sprite>& sprite : Asset<Sprite>::InFolder(folder)) {
    if (sprite.Name() == name) return sprite;
  }
  return {};
}

glm::ivec2 Sprite::PixelsAt(float scale) const {
  // A scale that is infinite or not a number counts as 1, since it would otherwise end up in the
  // rounding to whole pixels.
  const Vec2 pixels = size_ * PixelsPerUnit(std::isfinite(scale) ? scale : 1, std::max(size_.x, size_.y), most_pixels_);
  return {std::max(1, RoundToInt(pixels.x)), std::max(1, RoundToInt(pixels.y))};
}

SpriteRegion Sprite::Region(float scale) const {
  if (only_preparing && any_thread_) {
    Prepare(scale);
    return White();
  }
  const glm::ivec2 pixels = PixelsAt(scale);
  // Width alone is enough as a key, because the height follows from it by the sprite's fixed
  // proportions.
  SpriteRegion& region = regions_by_width_[pixels.x];
  if (Atlas::Check(region)) return region;
  auto prepared = preparing_by_width_.extract(pixels.x);
  // Taking the result waits if the other thread is still painting. The entry has already left the
  // map, so `PlacePrepared` will drop its request for this width.
  region = prepared ? Atlas::AddFramed(prepared.mapped().get()) : Atlas::Add(painter_(pixels.x, pixels.y));
  return region;
}

Sprite::~Sprite() {
  // The list holds bare pointers to sprites, so none may stay behind. The futures from
  // `std::async` then wait in their destructors for paintings still under way.
  std::erase_if(ToPlace(), [this](const Placing& placing) { return placing.Source == this; });
}

void Sprite::Prepare(float scale) const {
  if (!any_thread_) return;
  const glm::ivec2 pixels = PixelsAt(scale);
  const auto is_this = [&](const Placing& placing) { return placing.Source == this && placing.Width == pixels.x; };
  // Comes before the early return, so that a picture whose painting began without `PlacingAhead`
  // is still placed ahead. One already in the atlas is dropped by `PlacePrepared`.
  if (placing_ahead && std::ranges::none_of(ToPlace(), is_this)) ToPlace().push_back({this, pixels.x});
  const auto painted = regions_by_width_.find(pixels.x);
  if ((painted != regions_by_width_.end() && Atlas::Check(painted->second)) || preparing_by_width_.contains(pixels.x))
    return;
  // Copies the painter and the size, not `this`. The future must be kept: one from `std::async`
  // that is thrown away blocks until its task ends.
  preparing_by_width_.emplace(pixels.x, std::async(std::launch::async, [painter = painter_, pixels] {
                                return Atlas::Framed(painter(pixels.x, pixels.y));
                              }));
}

void Sprite::PlacePrepared() {
  std::size_t placed = 0;
  std::erase_if(ToPlace(), [&](const Placing& placing) {
    const Sprite& sprite = *placing.Source;
    const auto prepared = sprite.preparing_by_width_.find(placing.Width);
    if (prepared == sprite.preparing_by_width_.end()) return true;
    // The budget is checked before a picture is added, so one larger than the whole budget still
    // gets its turn. Two of 3 MiB go in together and a third waits for a later frame, as do those
    // still being painted.
    if (placed >= PlacedBytesPerFrame ||
        prepared->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      return false;
    Bitmap framed = prepared->second.get();
    sprite.preparing_by_width_.erase(prepared);
    // The size is read before the bitmap is moved away.
    placed += framed.Pixels.size();
    const SpriteRegion region = Atlas::AddFramed(std::move(framed), /*held=*/true);
    sprite.regions_by_width_[placing.Width] = region;
    if (Display::Current() != nullptr) region.Page->Bind();
    return true;
  });
}

Sprite::PlacingAhead::PlacingAhead() {
  placing_ahead = true;
}

Sprite::PlacingAhead::~PlacingAhead() {
  placing_ahead = false;
}

Sprite::OnlyPreparing::OnlyPreparing() {
  only_preparing = true;
}

Sprite::OnlyPreparing::~OnlyPreparing() {
  only_preparing = false;
}

SpriteRegion Sprite::White() {
  // Must not allow other threads: under `OnlyPreparing`, `Region` would then answer with `White()`
  // and call itself without end. The painter ignores the size asked for, so the scale of 0 does no
  // harm.
  static const Sprite White("White", Vec2(1), {}, [](int, int) {
    Bitmap pixel(1, 1);
    std::ranges::fill(pixel.Pixels, 255);
    return pixel;
  });
  return White.Region(0);
}

}  // namespace Pellmar::Engine
