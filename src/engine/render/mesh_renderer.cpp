#include "engine/render/mesh_renderer.h"

namespace Pellmar::Engine {

PELLMAR_REGISTER(MeshRenderer)
PELLMAR_REGISTER(Highlight)

Bounds MeshRenderer::LocalBounds() const {
  return Model.Get() != nullptr ? Model->LocalBounds() : Bounds{};
}

Bounds MeshRenderer::WorldBounds() const {
  return LocalBounds().Transformed(GetNode().WorldMatrix());
}

}  // namespace Pellmar::Engine
