#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace Pellmar::Engine {

/// A GL program made from `assets/Shaders/<name>.glsl`. The file holds both stages, under `#ifdef VERTEX` and
/// `#ifdef FRAGMENT`, with no version or precision line; `#include "Other.glsl"` pastes in a file of the same folder.
/// Attributes give their own `layout(location = N)`. Only for use while drawing.
class Shader {
 public:
  /// Compiles the program on first use and keeps it. Throws with the file and the compiler's message when it is broken.
  static const Shader& Get(std::string_view name);
  /// Needs no GL.
  static bool Exists(std::string_view name);

  void Use() const;
  /// Zeroes the floats and vec4s whose names start with "_", so that one material's values do not reach the next.
  void ClearMaterialValues() const;

  /// Set a uniform of the program in use; a name that the program lacks is ignored. Samplers are set as `int`.
  void Set(std::string_view uniform, int value) const;
  void Set(std::string_view uniform, float value) const;
  void Set(std::string_view uniform, Vec2 value) const;
  void Set(std::string_view uniform, Vec3 value) const;
  void Set(std::string_view uniform, Vec4 value) const;
  void Set(std::string_view uniform, const Mat4& value) const;

 private:
  struct Uniform {
    int Location;
    unsigned Type;
  };

  explicit Shader(std::string_view name);
  int Location(std::string_view uniform) const;

  unsigned program_ = 0;
  std::map<std::string, Uniform, std::less<>> uniforms_;
};

}  // namespace Pellmar::Engine
