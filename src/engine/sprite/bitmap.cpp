/*
 * Resamples, pads and outlines premultiplied pixels on the CPU. Each operation builds a new bitmap
 * and leaves its source as it was. Shrinking runs one row pass twice, while outlining first has
 * `Dilate` work out a coverage map and then lays colour behind the picture by it. The outline
 * keeps the bitmap's size, so a band that is to show whole needs clear room inside the picture.
 */
#include "engine/sprite/bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Pellmar::Engine {
namespace {

/// Shrinks the rows and swaps the axes, so that two passes shrink both ways.
Bitmap ShrinkRowsAndTranspose(const Bitmap& source, int width) {
  Bitmap result(source.Height, width);
  const float step = static_cast<float>(source.Width) / static_cast<float>(width);
  for (int y = 0; y < source.Height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float from = static_cast<float>(x) * step;
      const float to = from + step;
      std::array<float, 4> sum{};
      for (int i = static_cast<int>(from); i < source.Width && static_cast<float>(i) < to; ++i) {
        // A source pixel counts by the share of it inside the span. From 3 pixels to 2 the step is
        // 1.5, so the first result is (p0 + 0.5 * p1) / 1.5.
        const float covered = std::min(to, static_cast<float>(i + 1)) - std::max(from, static_cast<float>(i));
        for (int c = 0; c < 4; ++c) sum[c] += covered * static_cast<float>(source.At(i, y)[c]);
      }
      for (int c = 0; c < 4; ++c) result.At(y, x)[c] = static_cast<std::uint8_t>(std::lround(sum[c] / step));
    }
  }
  return result;
}

/// How much of each pixel lies within reach of the silhouette, from 0 to 1.
std::vector<float> Dilate(const Bitmap& source, float radius, float drop) {
  constexpr float Faint = 0.1F;
  const auto alpha = [&](int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < source.Width && y < source.Height;
    return inside ? static_cast<float>(source.At(x, y)[3]) / 255 : 0.0F;
  };
  const int reach = static_cast<int>(radius + drop) + 1;
  std::vector<float> covered(source.Pixels.size() / 4);
  const auto stamp = [&](int centre_x, int centre_y, float extent) {
    for (int y = std::max(0, centre_y - reach); y <= std::min(source.Height - 1, centre_y + reach); ++y) {
      for (int x = std::max(0, centre_x - reach); x <= std::min(source.Width - 1, centre_x + reach); ++x) {
        const Vec2 away(x - centre_x, static_cast<float>(y - centre_y) - drop);
        float& value = covered[y * source.Width + x];
        // The last pixel of `extent` fades out: with an extent of 3, a distance of 2 gives 1, 2.5
        // gives 0.5 and 3 gives 0. Overlapping stamps keep the larger value.
        if (value < 1) value = std::max(value, Clamp01(extent - std::sqrt(away.x * away.x + away.y * away.y)));
      }
    }
  };
  for (int y = 0; y < source.Height; ++y) {
    for (int x = 0; x < source.Width; ++x) {
      if (alpha(x, y) < Faint) continue;
      covered[y * source.Width + x] = 1;
      // Inner pixels skip the stamp, whose cost grows with the square of the reach. Outside the
      // bitmap alpha is 0, so opaque pixels on its border count as edge.
      const bool at_edge = std::min({alpha(x - 1, y), alpha(x + 1, y), alpha(x, y - 1), alpha(x, y + 1)}) < 0.5F;
      if (at_edge) stamp(x, y, radius + alpha(x, y));
    }
  }
  return covered;
}

}  // namespace

Bitmap Bitmap::Shrunk(int width, int height) const {
  // An 8x6 picture shrunk to 4x3 is 6x4 after the first pass, and the second turns it upright
  // again.
  return ShrinkRowsAndTranspose(ShrinkRowsAndTranspose(*this, width), height);
}

Bitmap Bitmap::Padded(int x, int y) const {
  Bitmap result(Width + 2 * x, Height + 2 * y);
  for (int row = 0; row < Height && Width > 0; ++row) std::copy_n(At(0, row), 4 * Width, result.At(x, y + row));
  return result;
}

Bitmap Bitmap::Outlined(float radius, float drop, const Color& color) const {
  const std::vector<float> covered = Dilate(*this, radius, drop);
  const Vec4 paint = color.WithAlpha(1).ToVec4() * color.A;
  Bitmap result = *this;
  for (std::size_t i = 0; i < covered.size(); ++i) {
    std::uint8_t* pixel = &result.Pixels[4 * i];
    // Colour goes only where the picture lets it through. With alpha 155 and half coverage, 50 is
    // shown, so opaque paint brings alpha to 205. Premultiplied channels never exceed alpha, so
    // the sum stays within 255.
    const float shown = covered[i] * static_cast<float>(255 - pixel[3]);
    for (int c = 0; c < 4; ++c) pixel[c] += static_cast<std::uint8_t>(paint[c] * shown);
  }
  return result;
}

}  // namespace Pellmar::Engine
