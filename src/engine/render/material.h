#pragma once

#include <string>

#include "engine/core/assets.h"
#include "engine/core/containers.h"
#include "engine/sprite/sprite.h"

namespace Pellmar::Engine {

class Shader;

/// How a surface is drawn. It is a value: each renderer has its own. Floats and vectors reach the shader's uniforms of
/// the same name.
struct Material {
  /// The float that makes a lit mesh glow. Stored name: the spelling must stay.
  static constexpr const char* Brightness = "_Brighness";
  static constexpr float RestBrightness = 1.22F;
  static constexpr float FullBrightness = 10;

  /// A file of assets/Shaders. For meshes: "Lit", "Liquid" or "Backdrop".
  std::string Shader = "Lit";
  Color Tint;
  /// The shader's "_MainTex", and how often it repeats.
  Asset<Sprite> MainTexture;
  Vec2 TextureScale{1};
  OrderedMap<std::string, float> Floats;
  OrderedMap<std::string, Vec4> Vectors;

  /// A value that was never set is 0, except for the brightness, which is at rest.
  float GetFloat(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { Floats[name] = value; }
  Vec4 GetVector(const std::string& name) const;
  void SetVector(const std::string& name, Vec4 value) { Vectors[name] = value; }

  /// Takes the tint, floats and vectors that lie between those of two materials, and keeps its shader and texture.
  void Lerp(const Material& from, const Material& to, float t);

  bool operator==(const Material&) const = default;
  bool IsLit() const { return Shader == "Lit"; }
  bool IsBackdrop() const { return Shader == "Backdrop"; }

  /// Throws when there is no such shader.
  void Check() const;
  /// Puts the shader in use with this material's values. Only while drawing.
  const Engine::Shader& Apply() const;

  PELLMAR_FIELDS(Shader, Tint, MainTexture, TextureScale, Floats, Vectors)
};

}  // namespace Pellmar::Engine
