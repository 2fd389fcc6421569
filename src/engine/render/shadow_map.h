#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/gl/geometry.h"
#include "engine/gl/render_target.h"
#include "engine/render/visible_mesh.h"

namespace Pellmar::Engine {

class Shader;

/// One camera's shadows: a small, blurred picture of the casters' hulls as the key light sees them. Each hull is a flat
/// polygon at one height, so a heap costs a couple of thousand triangles and one draw call.
class ShadowMap {
 public:
  ShadowMap();

  /// May leave another render target bound. `grain` is the finest texel in world units; 0 means no shadows.
  void Update(std::span<const VisibleMesh> meshes, float grain);

  /// Renders a map of one caster of no area, so that software GL has built the code of its programs before a level's
  /// first frame needs them. It then shows no shadow.
  void Prepare();

  bool IsEmpty() const { return empty_; }
  /// Gives the shader in use what ShadowLookup.glsl needs.
  void Apply(const Shader& shader) const;

  /// In camera space, the direction in which the light travels.
  static Vec3 LightDirection();
  /// The part of the map that holds shadows, in uv.
  const Rect& Covered() const { return covered_; }
  /// A point of the camera's own plane on the ray of light through a place in the map.
  Vec3 RayOrigin(Vec2 uv) const { return {origin_ + uv * extent_, 0}; }

 private:
  void Fit(std::span<const VisibleMesh* const> casters, float grain);
  void AddCaster(const VisibleMesh& caster);
  void Render();

  bool empty_ = true;
  Vec2 origin_{0};
  float extent_ = 1;
  float sharpness_ = 0;
  Rect covered_;
  Mat4 view_to_map_{1};

  std::vector<Vec3> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Vec3> rendered_vertices_;
  Geometry geometry_;
  RenderTarget map_{RenderTarget::Kind::Texture};
  RenderTarget scratch_{RenderTarget::Kind::Texture};
};

}  // namespace Pellmar::Engine
