/*
 * Compares what a frame would show with the frame before, then either draws the meshes or copies
 * back the kept picture. Of three like frames the first is drawn, the second drawn and kept, and
 * the third put back; a change drops the kept picture.
 */
#include "engine/render/still_cache.h"

#include <utility>

#include "engine/gl/geometry.h"
#include "engine/gl/gl.h"
#include "engine/gl/shader.h"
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
    // Holding the model keeps it alive, so a new one cannot turn up at the same address and pass
    // for it.
    look.Meshes.push_back({&source, source.Model.Shared(), mesh.ModelView, source.Material, source.CastShadows});
  }
  return look;
}

void StillCache::Draw(const Camera& camera, std::span<const VisibleMesh> meshes, const RenderTarget& target,
                      const std::function<void()>& draw) {
  Look look = LookOf(camera, meshes, target);
  const bool still = look == last_;
  last_ = std::move(look);
  if (still && kept_) return PutBack();

  draw();
  // Only the second of two like frames is kept, so that a moving heap pays for no copy.
  kept_ = still;
  if (!kept_) return;
  picture_.Resize(target.Width(), target.Height());
  target.ResolveTo(picture_);
  target.Bind();
}

void StillCache::PutBack() const {
  // A depth clear obeys the depth mask, so writing must be on first. The test then passes
  // everywhere, so that the kept depth replaces the cleared one.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glDisable(GL_BLEND);
  glDepthFunc(GL_ALWAYS);
  const Shader& shader = Shader::Get("StillPicture");
  shader.Use();
  picture_.BindAsTexture(0);
  picture_.BindDepthAsTexture(1);
  shader.Set("uColor", 0);
  shader.Set("uDepth", 1);
  DrawFullScreen();
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_BLEND);
}

}  // namespace Pellmar::Engine
