#include "engine/render/still_cache.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace Pellmar::Engine {

StillCache::Look StillCache::LookOf(const Camera& camera, std::span<const VisibleMesh> meshes,
                                    const RenderTarget& target) {
  Look look{{0, 0, target.Width(), target.Height()},
            camera.View(),
            camera.Projection(),
            camera.Background,
            camera.ShadowSoftness};
  look.Meshes.reserve(meshes.size());
  for (const VisibleMesh& mesh : meshes) {
    const MeshRenderer& source = *mesh.Source;
    look.Meshes.push_back({&source, source.Model.Shared(), mesh.ModelView, source.Material, source.CastShadows});
  }
  return look;
}

void StillCache::Draw(const Camera& camera, std::span<const VisibleMesh> meshes, const RenderTarget& target,
                      const std::function<void()>& draw) {
  Look look = LookOf(camera, meshes, target);
  const bool still = look == last_;
  last_ = std::move(look);
  if (still && kept_) return picture_.CopyAllTo(target);

  draw();
  // Only the second of two like frames is kept, so that a moving heap pays for no copy.
  kept_ = still;
  if (!kept_) return;
  picture_.Resize(target.Width(), target.Height());
  target.CopyAllTo(picture_);
  target.Bind();
}

}  // namespace Pellmar::Engine
