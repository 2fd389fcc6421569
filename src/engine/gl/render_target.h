#pragma once

#include <cstdint>
#include <vector>

#include "engine/gl/display.h"

namespace Pellmar::Engine {

/// A picture that GL draws into.
class RenderTarget {
 public:
  enum class Kind {
    Texture,       ///< Colour only; shaders can sample it.
    Plain,         ///< With depth and stencil.
    Multisampled,  ///< With depth, stencil and anti-aliased edges; copying it resolves the samples.
    Resolved       ///< Colour and depth that shaders can sample, one value a pixel, from a multisampled target.
  };

  explicit RenderTarget(Kind kind) : kind_(kind) {}
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  /// A new size discards the content.
  void Resize(int width, int height);

  /// Directs drawing here, over the whole picture.
  void Bind() const;
  void BindAsTexture(int unit) const;
  /// Of a `Resolved` target.
  void BindDepthAsTexture(int unit) const;

  /// The other target must have the same size.
  void CopyColorTo(const RenderTarget& other) const;
  void CopyColorToWindow(const PixelRect& place) const;
  /// Colour and depth, to a `Resolved` target of the same size. Each pixel keeps the depth of one of its samples.
  void ResolveTo(const RenderTarget& other) const;
  /// RGBA rows from the top down.
  std::vector<std::uint8_t> ReadPixels() const;

 private:
  void Release();
  void Blit(unsigned destination, const PixelRect& place, unsigned buffers) const;

  Kind kind_;
  int width_ = 0;
  int height_ = 0;
  unsigned framebuffer_ = 0;
  unsigned color_ = 0;
  unsigned depth_ = 0;
};

}  // namespace Pellmar::Engine
