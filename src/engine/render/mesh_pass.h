#pragma once

#include <map>
#include <memory>
#include <span>

#include "engine/gl/geometry.h"
#include "engine/render/visible_mesh.h"

namespace Pellmar::Engine {

class Highlight;
class Model;
class ShadowMap;
struct DrawContext;

/// Draws a camera's meshes and their outlines, and keeps the models on the GPU.
class MeshPass {
 public:
  void Draw(std::span<const VisibleMesh> meshes, DrawContext& context);
  void DrawOutlines(std::span<const VisibleMesh> meshes, DrawContext& context);
  /// Draws a triangle of no area with each program and state that `Draw` uses, into the target bound, with `shadows`:
  /// software GL builds the code of each at its first draw, which would otherwise fall in the first frame of a level.
  void Prepare(const ShadowMap& shadows);

 private:
  struct Buffers {
    std::unique_ptr<Geometry> Surface;
    /// With one normal for each position, so that it grows without cracks.
    std::unique_ptr<Geometry> Welded;
  };

  void DrawLit(std::span<const VisibleMesh> meshes, const DrawContext& context);
  void DrawSingly(const VisibleMesh& mesh, const DrawContext& context);
  void DrawOutline(const Highlight& highlight, std::span<const VisibleMesh> meshes, DrawContext& context);
  const Geometry& SurfaceOf(const VisibleMesh& mesh);
  const Geometry& WeldedOf(const VisibleMesh& mesh);

  std::map<std::shared_ptr<Model>, Buffers> buffers_;
};

}  // namespace Pellmar::Engine
