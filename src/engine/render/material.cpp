/*
 * Reads, mixes and sends to the GPU the values that make up a material. The two getters fall back
 * to a resting value for a name that was never set, and `Lerp` leans on that to mix materials that
 * set different names. `Apply` looks the shader up by its name, puts it in use and only then sends
 * the values.
 */
#include "engine/render/material.h"

#include <utility>

#include "engine/gl/shader.h"
#include "engine/gl/texture.h"

namespace Pellmar::Engine {
namespace {

void BindPicture(const Shader& shader, const Sprite* sprite) {
  const SpriteRegion region = sprite != nullptr ? sprite->Region() : Sprite::White();
  region.Page->Bind();
  // Sent as corner and size, not as two corners.
  shader.Set("uTextureRegion", Vec4(region.UvMin, region.UvMax - region.UvMin));
}

}  // namespace

float Material::GetFloat(const std::string& name) const {
  if (const float* value = Floats.Find(name)) return *value;
  return name == Brightness ? RestBrightness : 0;
}

Vec4 Material::GetVector(const std::string& name) const {
  const Vec4* value = Vectors.Find(name);
  return value != nullptr ? *value : Vec4(0);
}

void Material::Lerp(const Material& from, const Material& to, float t) {
  // Mixed in a copy, as either argument may be this very material. Names that neither source sets
  // keep their values.
  Material mixed = *this;
  mixed.Tint = Engine::Lerp(from.Tint, to.Tint, t);
  // Walking both sources catches names that only one of them sets: a brightness of 10 against an
  // unset one gives 5.61 at t = 0.5.
  for (const Material* source : {&from, &to}) {
    for (const auto& [name, value] : source->Floats) {
      mixed.SetFloat(name, Engine::Lerp(from.GetFloat(name), to.GetFloat(name), t));
    }
    for (const auto& [name, value] : source->Vectors) {
      mixed.SetVector(name, Engine::Lerp(from.GetVector(name), to.GetVector(name), t));
    }
  }
  *this = std::move(mixed);
}

void Material::Check() const {
  if (!Engine::Shader::Exists(Shader)) throw DataError(fmt::format("There is no shader \"{}\"", Shader));
}

const Shader& Material::Apply() const {
  const Engine::Shader& shader = Engine::Shader::Get(Shader);
  shader.Use();
  shader.ClearMaterialValues();
  shader.Set("uTint", Tint.ToVec4());
  shader.Set("uTextureScale", TextureScale);
  BindPicture(shader, MainTexture.Get());
  for (const auto& [name, value] : Floats) shader.Set(name, value);
  for (const auto& [name, value] : Vectors) shader.Set(name, value);
  return shader;
}

}  // namespace Pellmar::Engine
