/*
 * Gathers writes on the CPU and passes them to GL at the next `Bind`, which also creates the GL
 * texture the first time. With `Keep::Pixels` a write goes into `pixels_` and widens one dirty
 * rectangle; with `Keep::Uploaded` it waits as its own block in `written_`. `Write` and
 * `ReadPixels` tell the two apart by whether `pixels_` is empty.
 */
#include "engine/gl/texture.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/gl/display.h"
#include "engine/gl/gl.h"

namespace Pellmar::Engine {
namespace {

/// Fills the bound texture with transparent black, a band of rows at a time, so that no whole copy is ever made.
void UploadBlank(int width, int height) {
  // The buffer holds one band, or the whole height if that is less; 150 rows go up as 64, 64 and
  // 22.
  constexpr int BandRows = 64;
  const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(width) * std::min(BandRows, height) *
                                        Texture::BytesPerPixel);
  for (int y = 0; y < height; y += BandRows) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, std::min(BandRows, height - y), GL_RGBA, GL_UNSIGNED_BYTE,
                    zeros.data());
  }
}

}  // namespace

// A texture with pixels starts all dirty, so that the first `Bind` uploads its zeros even when
// nothing was written.
Texture::Texture(int width, int height, Wrap wrap, Keep keep)
    : width_(width),
      height_(height),
      wrap_(wrap),
      keep_(keep),
      pixels_(keep == Keep::Pixels ? static_cast<std::size_t>(width) * height * BytesPerPixel : 0),
      dirty_{keep == Keep::Pixels ? Region{0, 0, width, height} : Region{}} {}

Texture::~Texture() {
  if (name_ != 0 && Display::Current()) glDeleteTextures(1, &name_);
}

const Texture& Texture::White() {
  static const Texture& white = []() -> const Texture& {
    // Filled before the outer static is set, so no caller sees it blank.
    static Texture texture(1, 1);
    constexpr std::array<std::uint8_t, BytesPerPixel> Pixel{255, 255, 255, 255};
    texture.Write(0, 0, 1, 1, Pixel.data());
    return texture;
  }();
  return white;
}

void Texture::Write(int x, int y, int width, int height, const std::uint8_t* rgba, int pitch) {
  // Checked before emptiness, so an empty region outside the texture throws as well.
  if (x < 0 || y < 0 || x + width > width_ || y + height > height_) throw std::out_of_range("Write outside a texture");
  const Region written{x, y, x + width, y + height};
  if (written.Empty()) return;

  const std::ptrdiff_t row_bytes = static_cast<std::ptrdiff_t>(width) * BytesPerPixel;
  const std::ptrdiff_t source_pitch = pitch != 0 ? pitch : row_bytes;
  if (pixels_.empty()) {
    // Blocks keep the order of writing, so where two overlap the later one wins at upload.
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
  // The union may take in unwritten texels, which `pixels_` holds too: (0,0)-(2,2) and (5,5)-(6,6)
  // give (0,0)-(6,6). An empty rectangle is replaced, or its zeros would stretch the union to the
  // corner.
  dirty_ = dirty_.Empty() ? written
                          : Region{std::min(dirty_.Left, x), std::min(dirty_.Top, y),
                                   std::max(dirty_.Right, written.Right), std::max(dirty_.Bottom, written.Bottom)};
}

void Texture::Write(int x, int y, int width, int height, std::vector<std::uint8_t>&& packed) {
  const bool fits = x >= 0 && y >= 0 && x + width <= width_ && y + height <= height_;
  // The pointer overload copies for a texture with pixels, throws for a bad region and ignores an
  // empty one. `packed` must hold width * height * 4 bytes.
  if (!pixels_.empty() || !fits || width <= 0 || height <= 0) return Write(x, y, width, height, packed.data());
  written_.push_back(Written{{x, y, x + width, y + height}, std::move(packed)});
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  const bool made = name_ == 0;
  if (made) name_ = CreateTexture(width_, height_, wrap_ == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, name_);
  const auto whole = [this](const Written& written) {
    return written.Area.Left == 0 && written.Area.Top == 0 && written.Area.Right == width_ &&
           written.Area.Bottom == height_;
  };
  // GL leaves new storage undefined, so it is blanked before partial writes; one waiting write
  // that covers everything makes that needless.
  if (made && keep_ == Keep::Uploaded && std::ranges::none_of(written_, whole)) UploadBlank(width_, height_);
  if (!dirty_.Empty()) {
    // With a width of 100, a region from (10, 2) starts at byte (2 * 100 + 10) * 4 = 840. The row
    // length makes GL step over the rest of each row, and returns to 0 because the other uploads
    // are packed.
    const std::size_t first = (static_cast<std::size_t>(dirty_.Top) * width_ + dirty_.Left) * BytesPerPixel;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, width_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, dirty_.Left, dirty_.Top, dirty_.Right - dirty_.Left, dirty_.Bottom - dirty_.Top,
                    GL_RGBA, GL_UNSIGNED_BYTE, &pixels_[first]);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    dirty_ = {};
  }
  for (const Written& written : written_) {
    const Region& area = written.Area;
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top, GL_RGBA,
                    GL_UNSIGNED_BYTE, written.Pixels.data());
  }
  written_.clear();
}

std::vector<std::uint8_t> Texture::ReadPixels() const {
  if (!pixels_.empty()) return pixels_;
  std::vector<std::uint8_t> texels(static_cast<std::size_t>(width_) * height_ * BytesPerPixel);
  // Never bound, so GL has nothing: the waiting writes are laid over transparent black, and no
  // context is needed.
  if (name_ == 0) {
    for (const Written& written : written_) {
      const Region& area = written.Area;
      const std::ptrdiff_t row_bytes = static_cast<std::ptrdiff_t>(area.Right - area.Left) * BytesPerPixel;
      for (int y = area.Top; y < area.Bottom; ++y) {
        std::copy_n(written.Pixels.begin() + (y - area.Top) * row_bytes, row_bytes,
                    texels.begin() + (static_cast<std::ptrdiff_t>(y) * width_ + area.Left) * BytesPerPixel);
      }
    }
    return texels;
  }
  // Uploads waiting writes first, and leaves the texture bound to unit 0. GL ES reads pixels only
  // through a framebuffer, hence the temporary one; the previous read binding is put back.
  Bind();
  GLint previous = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
  glDeleteFramebuffers(1, &framebuffer);
  return texels;
}

}  // namespace Pellmar::Engine
