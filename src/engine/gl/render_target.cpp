/*
 * Gives drawing a framebuffer of its own, whose attachments depend on the kind: textures that
 * shaders can sample, or renderbuffers that they cannot. Nothing exists in GL until `Resize`
 * builds it, so that call comes before binding, copying or reading. Copies go through `Blit`,
 * which moves both the read and the draw binding, so further drawing here needs another `Bind`.
 */
#include "engine/gl/render_target.h"

#include <algorithm>

#include "engine/gl/gl.h"
#include "engine/gl/texture.h"

namespace Pellmar::Engine {
namespace {

constexpr int Samples = 4;

// The framebuffer must be bound already. Zero samples gives ordinary storage, so one call serves
// both renderbuffer kinds.
GLuint AttachRenderbuffer(GLenum attachment, GLenum format, int samples, int width, int height) {
  GLuint name = 0;
  glGenRenderbuffers(1, &name);
  glBindRenderbuffer(GL_RENDERBUFFER, name);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
  return name;
}

// The format equals that of the multisampled depth renderbuffer, since GL blits depth only between
// equal formats. GL ES cannot filter it linearly, hence nearest.
GLuint AttachDepthTexture(int width, int height) {
  const GLuint name = CreateTexture(width, height, GL_CLAMP_TO_EDGE, GL_DEPTH24_STENCIL8, GL_NEAREST);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, name, 0);
  return name;
}

}  // namespace

RenderTarget::~RenderTarget() {
  if (Display::Current()) Release();
}

// The names stay in the fields afterwards: `Resize` overwrites them at once, and the destructor
// ends the object.
void RenderTarget::Release() {
  if (framebuffer_ == 0) return;
  glDeleteFramebuffers(1, &framebuffer_);
  if (kind_ == Kind::Texture || kind_ == Kind::Resolved) {
    glDeleteTextures(1, &color_);
    if (kind_ == Kind::Resolved) glDeleteTextures(1, &depth_);
    return;
  }
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
}

void RenderTarget::Resize(int width, int height) {
  if (width == width_ && height == height_) return;
  Release();
  width_ = width;
  height_ = height;
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (kind_ == Kind::Texture || kind_ == Kind::Resolved) {
    color_ = CreateTexture(width, height, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    if (kind_ == Kind::Resolved) depth_ = AttachDepthTexture(width, height);
    return;
  }
  const int samples = kind_ == Kind::Multisampled ? Samples : 0;
  color_ = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width, height);
  depth_ = AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples, width, height);
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

// Needs a `Texture` or `Resolved` target; for the other kinds `color_` names a renderbuffer.
void RenderTarget::BindAsTexture(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, color_);
}

void RenderTarget::BindDepthAsTexture(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, depth_);
}

void RenderTarget::Blit(unsigned destination, const PixelRect& place, unsigned buffers) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  // GL ES resolves a multisampled source only onto a rectangle of the same size and place, and
  // takes depth only with nearest filtering.
  glBlitFramebuffer(0, 0, width_, height_, place.X, place.Y, place.X + place.Width, place.Y + place.Height, buffers,
                    GL_NEAREST);
}

void RenderTarget::CopyColorTo(const RenderTarget& other) const {
  Blit(other.framebuffer_, {0, 0, width_, height_}, GL_COLOR_BUFFER_BIT);
}

void RenderTarget::CopyColorToWindow(const PixelRect& place) const {
  Blit(0, place, GL_COLOR_BUFFER_BIT);
}

void RenderTarget::ResolveTo(const RenderTarget& other) const {
  Blit(other.framebuffer_, {0, 0, width_, height_}, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

std::vector<std::uint8_t> RenderTarget::ReadPixels() const {
  const std::ptrdiff_t pitch = static_cast<std::ptrdiff_t>(width_) * Texture::BytesPerPixel;
  std::vector<std::uint8_t> pixels(pitch * height_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL hands out the bottom row first, so rows swap in pairs about the middle: of 5 rows, 0 trades
  // with 4, 1 with 3, and 2 stays.
  for (int row = 0; row < height_ / 2; ++row) {
    const auto upper = pixels.begin() + row * pitch;
    std::swap_ranges(upper, upper + pitch, pixels.end() - (row + 1) * pitch);
  }
  return pixels;
}

}  // namespace Pellmar::Engine
