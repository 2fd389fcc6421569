#pragma once

#include <vector>

#include "engine/core/input.h"
#include "engine/gl/render_target.h"
#include "engine/gl/texture.h"
#include "engine/render/renderer.h"

namespace Pellmar::Engine {

/// The scene as it is drawn now, on a small invisible display that all tests of the process share.
class Picture {
 public:
  static constexpr int Width = 270;
  static constexpr int Height = 480;

  Picture() {
    static const Display Shared({.Title = "test", .Width = Width, .Height = Height, .Offscreen = true});
    Screen::FitWindow(Width, Height);
    Stats = Renderer::Draw();
    pixels_ = Display::Current()->Frame().ReadPixels();
  }

  /// At a point in logical pixels.
  Color At(Vec2 screen) const {
    const int x = static_cast<int>(screen.x / Screen::Width * Width);
    const int y = Height - 1 - static_cast<int>(screen.y / Screen::Height() * Height);
    const auto channel = [&](int i) { return pixels_.at((y * Width + x) * Texture::BytesPerPixel + i) / 255.0F; };
    return {channel(0), channel(1), channel(2), 1};
  }

  bool operator==(const Picture& other) const { return pixels_ == other.pixels_; }

  DrawStats Stats;

 private:
  std::vector<std::uint8_t> pixels_;
};

}  // namespace Pellmar::Engine
