#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/sprite/bitmap.h"
#include "engine/sprite/sprite.h"

namespace Pellmar::Engine {

/// An SVG file with its colour shorthands worked in. docs/engine/sprites.md tells the format.
class Svg {
 public:
  /// An empty `tint` means the file's own. Throws `DataError`, which names `file` and the line.
  Svg(std::string_view source, std::string_view tint, const std::string& file);

  Vec2 Size() const { return size_; }
  const SpriteBorder& Border() const { return border_; }
  /// Along the longest side; 0 when the file sets no limit.
  float MostPixels() const { return most_pixels_; }
  Bitmap Draw(int width, int height) const;

 private:
  Vec2 size_{0};
  SpriteBorder border_;
  float most_pixels_ = 0;
  float outline_ = 0;
  Color outline_color_;
  std::string view_box_;
  std::string content_;
};

}  // namespace Pellmar::Engine
