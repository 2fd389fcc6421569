#include "engine/gl/texture.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/gl/display.h"
#include "engine/gl/gl.h"

namespace Pellmar::Engine {

Texture::Texture(int width, int height, Wrap wrap, Keep keep)
    : width_(width),
      height_(height),
      wrap_(wrap),
      keep_(keep),
      pixels_(static_cast<std::size_t>(width) * height * BytesPerPixel),
      dirty_{0, 0, width, height} {}

Texture::~Texture() {
  if (name_ != 0 && Display::Current()) glDeleteTextures(1, &name_);
}

const Texture& Texture::White() {
  static const Texture& white = []() -> const Texture& {
    static Texture texture(1, 1);
    constexpr std::array<std::uint8_t, BytesPerPixel> Pixel{255, 255, 255, 255};
    texture.Write(0, 0, 1, 1, Pixel.data());
    return texture;
  }();
  return white;
}

void Texture::Write(int x, int y, int width, int height, const std::uint8_t* rgba, int pitch) {
  if (x < 0 || y < 0 || x + width > width_ || y + height > height_) throw std::out_of_range("Write outside a texture");
  const Region written{x, y, x + width, y + height};
  if (written.Empty()) return;

  const std::ptrdiff_t row_bytes = static_cast<std::ptrdiff_t>(width) * BytesPerPixel;
  const std::ptrdiff_t source_pitch = pitch != 0 ? pitch : row_bytes;
  if (pixels_.empty()) {
    std::vector<std::uint8_t>& packed = written_.emplace_back(Written{written, {}}).Pixels;
    packed.resize(static_cast<std::size_t>(row_bytes) * height);
    for (std::ptrdiff_t row = 0; row < height; ++row) {
      std::copy_n(rgba + row * source_pitch, row_bytes, packed.begin() + row * row_bytes);
    }
    return;
  }
  for (std::ptrdiff_t row = 0; row < height; ++row) {
    std::copy_n(rgba + row * source_pitch, row_bytes, pixels_.begin() + ((y + row) * width_ + x) * BytesPerPixel);
  }
  dirty_ = dirty_.Empty() ? written
                          : Region{std::min(dirty_.Left, x), std::min(dirty_.Top, y),
                                   std::max(dirty_.Right, written.Right), std::max(dirty_.Bottom, written.Bottom)};
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (name_ == 0) name_ = CreateTexture(width_, height_, wrap_ == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, name_);
  if (!dirty_.Empty()) {
    const std::size_t first = (static_cast<std::size_t>(dirty_.Top) * width_ + dirty_.Left) * BytesPerPixel;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, width_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, dirty_.Left, dirty_.Top, dirty_.Right - dirty_.Left, dirty_.Bottom - dirty_.Top,
                    GL_RGBA, GL_UNSIGNED_BYTE, &pixels_[first]);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    dirty_ = {};
    if (keep_ == Keep::Uploaded) std::vector<std::uint8_t>().swap(pixels_);
  }
  for (const Written& written : written_) {
    const Region& area = written.Area;
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top, GL_RGBA,
                    GL_UNSIGNED_BYTE, written.Pixels.data());
  }
  written_.clear();
}

}  // namespace Pellmar::Engine
