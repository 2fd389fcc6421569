#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Pellmar::Engine {

class Camera;
class MeshRenderer;

/// A mesh as one camera sees it. All is in camera space.
struct VisibleMesh {
  const MeshRenderer* Source;
  Mat4 ModelView;
  Vec3 Center;
  float Radius;
};

/// The meshes on the camera's layers that lie in its view or near enough to throw a shadow into it, nearest first.
std::vector<VisibleMesh> FindVisibleMeshes(const Camera& camera);

}  // namespace Pellmar::Engine
