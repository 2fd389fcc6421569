#pragma once

#include <algorithm>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/math.h"
#include "engine/sprite/atlas.h"
#include "engine/sprite/bitmap.h"

namespace Pellmar::Engine {

/// The edges of a nine-slice sprite that do not stretch, in logical pixels.
struct SpriteBorder {
  float Left = 0, Top = 0, Right = 0, Bottom = 0;

  bool IsEmpty() const { return Left + Top + Right + Bottom <= 0; }
};

/// A picture for the canvas or the world. Its path is one of
///   "Kit/Icons/Coin"   assets/Kit/Icons/Coin.svg
///   "Kit/Button@sky"   the same kind of file, with `{tint}` set to a theme colour or "#RRGGBB"
///   "emoji:🎁"         a colour emoji, 128 logical pixels square
/// Fields hold it as `Asset<Sprite>`. Nothing is rasterised until it is drawn.
class Sprite {
 public:
  static constexpr std::string_view Extension = ".svg";
  static std::shared_ptr<Sprite> Load(const AssetFile& file);
  static std::shared_ptr<Sprite> Generate(std::string_view path);
  /// The sprite of that name in a folder or below it; empty, with no fault, when there is none.
  static Asset<Sprite> Find(std::string_view folder, std::string_view name);

  /// Draws the picture at about this many pixels.
  using Painter = std::function<Bitmap(int width, int height)>;
  /// `most_pixels` limits the longest side of what is painted, for a soft picture that looks the same stretched; 0 is
  /// no limit of its own. `any_thread` tells that the painter may run on another thread.
  Sprite(std::string name, Vec2 size, SpriteBorder border, Painter painter, float most_pixels = 0,
         bool any_thread = false);

  /// The file's name without folder, extension or tint.
  const std::string& Name() const { return name_; }
  /// In logical pixels.
  Vec2 Size() const { return size_; }
  const SpriteBorder& Border() const { return border_; }

  /// Call only when drawing. `scale` is the drawn size over `Size()` (1 for a nine-slice; leave out animated scale);
  /// the window's density is allowed for here.
  SpriteRegion Region(float scale = 1) const;
  /// Starts painting, on another thread, what `Region(scale)` will want, so that the frame which first draws a large
  /// picture only puts it in the atlas. Nothing happens when it is there already, or the painter must stay on this one.
  void Prepare(float scale = 1) const;
  /// Draws the picture at this size in pixels, outside the atlas.
  Bitmap Paint(int width, int height) const { return painter_(std::max(1, width), std::max(1, height)); }
  /// A white texel in the shared atlas, for plain rectangles.
  static SpriteRegion White();

  /// While one lives, `Region` of a picture that may be painted on another thread only starts painting it there, and
  /// answers `White()`: a pass over a frame's pictures before the real one paints those it lacks side by side.
  class OnlyPreparing {
   public:
    OnlyPreparing();
    ~OnlyPreparing();
    OnlyPreparing(const OnlyPreparing&) = delete;
    OnlyPreparing& operator=(const OnlyPreparing&) = delete;
  };

  /// While one lives, what `Prepare` paints is also put in the atlas and handed to GL by a coming frame before it draws
  /// anything, and held there until drawn: the screen that first shows it then neither waits for it nor makes GL wait
  /// for the frame so far, as writing to a page that the frame already drew from does.
  class PlacingAhead {
   public:
    PlacingAhead();
    ~PlacingAhead();
    PlacingAhead(const PlacingAhead&) = delete;
    PlacingAhead& operator=(const PlacingAhead&) = delete;
  };
  /// Places what `PlacingAhead` asked for and has been painted, about `PlacedBytesPerFrame` a frame. Only while
  /// drawing, before anything is drawn.
  static void PlacePrepared();
  static constexpr std::size_t PlacedBytesPerFrame = std::size_t{4} << 20U;

  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

 private:
  glm::ivec2 PixelsAt(float scale) const;

  std::string name_;
  Vec2 size_;
  SpriteBorder border_;
  Painter painter_;
  float most_pixels_;
  bool any_thread_;
  mutable std::map<int, SpriteRegion> regions_by_width_;
  mutable std::map<int, std::future<Bitmap>> preparing_by_width_;
};

}  // namespace Pellmar::Engine
