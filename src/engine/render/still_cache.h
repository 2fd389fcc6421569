#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/gl/render_target.h"
#include "engine/render/material.h"
#include "engine/render/visible_mesh.h"

namespace Pellmar::Engine {

class Model;

/// Keeps the picture of a camera's meshes while nothing about them changes. In software GL a heap at rest then costs a
/// full-screen pass in place of a hundred thousand triangles. The picture is kept resolved, a quarter of the memory of
/// its samples: what is drawn later behind the meshes' very edges meets one depth a pixel.
class StillCache {
 public:
  /// Either calls `draw`, which must fill the whole multisampled target from the camera and these meshes, or puts back
  /// what it drew before, with depth, and a clear stencil.
  void Draw(const Camera& camera, std::span<const VisibleMesh> meshes, const RenderTarget& target,
            const std::function<void()>& draw);

 private:
  struct MeshLook {
    const MeshRenderer* Source;
    std::shared_ptr<Model> Shape;
    Mat4 ModelView;
    Material Surface;
    bool CastShadows;
    bool operator==(const MeshLook&) const = default;
  };

  /// Everything that the picture depends on.
  struct Look {
    PixelRect Area;
    Mat4 View;
    Mat4 Projection;
    Color Background;
    float ShadowSoftness = 0;
    std::vector<MeshLook> Meshes;
    bool operator==(const Look&) const = default;
  };

  static Look LookOf(const Camera& camera, std::span<const VisibleMesh> meshes, const RenderTarget& target);
  void PutBack() const;

  Look last_;
  bool kept_ = false;
  RenderTarget picture_{RenderTarget::Kind::Resolved};
};

}  // namespace Pellmar::Engine
