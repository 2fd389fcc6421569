#pragma once

// For the engine's .cpp files only: no header that the game includes may pull this in.
#include <GLES3/gl3.h>

#include <string_view>

namespace Pellmar::Engine {

/// Makes and binds a texture with undefined content, by default smoothly filtered RGBA8. A depth texture must be
/// filtered with `GL_NEAREST` to be sampled.
inline GLuint CreateTexture(int width, int height, GLint wrap, GLenum format = GL_RGBA8, GLint filter = GL_LINEAR) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return name;
}

inline bool IsSoftwareGl() {
  return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

inline void SetCapability(GLenum capability, bool enabled) {
  if (enabled) {
    glEnable(capability);
  } else {
    glDisable(capability);
  }
}

}  // namespace Pellmar::Engine
