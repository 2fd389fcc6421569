#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Pellmar::Engine {

/// Premultiplied RGBA pixels, top row first.
struct Bitmap {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;

  Bitmap() = default;
  Bitmap(int width, int height) : Width(width), Height(height), Pixels(std::size_t{4} * width * height) {}

  bool IsEmpty() const { return Pixels.empty(); }
  std::uint8_t* At(int x, int y) { return &Pixels[std::size_t{4} * (y * Width + x)]; }
  const std::uint8_t* At(int x, int y) const { return &Pixels[std::size_t{4} * (y * Width + x)]; }
  /// A smaller copy, each pixel the average of those it covers.
  Bitmap Shrunk(int width, int height) const;
  /// A copy with clear margins: `x` pixels left and right, `y` above and below.
  Bitmap Padded(int x, int y) const;
  /// A copy with a band of colour behind it that reaches `radius` pixels past its silhouette, moved `drop` down.
  Bitmap Outlined(float radius, float drop, const Color& color) const;
};

}  // namespace Pellmar::Engine
