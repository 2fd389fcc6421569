#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Pellmar::Engine {

/// An RGBA8 picture with premultiplied alpha. The pixels live on the CPU and are uploaded when the texture is bound,
/// so creating and filling one needs no GL context. Row 0 is at v = 0.
class Texture {
 public:
  enum class Wrap { Clamp, Repeat };
  /// `Uploaded` keeps no copy on the CPU, for a large texture that is only drawn: what is written waits, packed, for
  /// the next bind, GL holds the only whole copy, and `Pixels` is empty.
  enum class Keep { Pixels, Uploaded };
  static constexpr int BytesPerPixel = 4;

  /// A fully transparent texture.
  Texture(int width, int height, Wrap wrap = Wrap::Clamp, Keep keep = Keep::Pixels);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// One opaque white pixel.
  static const Texture& White();

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::span<const std::uint8_t> Pixels() const { return pixels_; }
  /// Every texel, rows from v = 0: the CPU's copy, or what was written so far when GL holds it. Slow where GL has the
  /// only copy, which is read back: for tests and tools.
  std::vector<std::uint8_t> ReadPixels() const;

  /// Replaces a region, which must lie inside the texture. `pitch` is the bytes between source rows; 0 means packed.
  void Write(int x, int y, int width, int height, const std::uint8_t* rgba, int pitch = 0);
  /// The same with packed rows, which a texture that keeps no copy takes over rather than copies.
  void Write(int x, int y, int width, int height, std::vector<std::uint8_t>&& packed);

  /// Uploads what was written since the last call and binds the texture. Only while drawing.
  void Bind(int unit = 0) const;

 private:
  struct Region {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Empty() const { return Right <= Left || Bottom <= Top; }
  };
  /// Packed rows, waiting for the next upload.
  struct Written {
    Region Area;
    std::vector<std::uint8_t> Pixels;
  };

  int width_;
  int height_;
  Wrap wrap_;
  Keep keep_;
  mutable std::vector<std::uint8_t> pixels_;
  mutable Region dirty_;
  mutable std::vector<Written> written_;
  mutable unsigned name_ = 0;
};

}  // namespace Pellmar::Engine
