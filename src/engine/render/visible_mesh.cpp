/*
 * Tests a sphere around each mesh against the camera's view volume, in camera space, and lists
 * those that touch it by depth.
 */
#include "engine/render/visible_mesh.h"

#include <array>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace Pellmar::Engine {
namespace {

/// How many of its radii a shadow caster may lie outside the view.
constexpr float CasterReach = 2.5F;

/// A camera's six planes in its own space, facing inward.
class Frustum {
 public:
  explicit Frustum(const Mat4& projection) {
    const Mat4 rows = glm::transpose(projection);
    // A point is inside when its clip x, y and z lie between -w and w, so each plane is the w row
    // plus or minus another. Dividing by the normal's length makes the dot product a distance that
    // a radius can be compared with.
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (Vec4& plane : planes_) plane /= glm::length(Vec3(plane));
  }

  bool Touches(Vec3 center, float radius) const {
    return std::ranges::all_of(planes_, [&](const Vec4& plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
  }

 private:
  std::array<Vec4, 6> planes_{};
};

float LargestScale(const Mat4& matrix) {
  const auto squared = [&](int axis) { return glm::dot(Vec3(matrix[axis]), Vec3(matrix[axis])); };
  return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

}  // namespace

std::vector<VisibleMesh> FindVisibleMeshes(const Camera& camera) {
  const Mat4 view = camera.View();
  const Frustum frustum(camera.Projection());
  std::vector<VisibleMesh> visible;
  for (const MeshRenderer* mesh : MeshRenderer::All()) {
    if (!camera.Sees(mesh->GetNode()) || mesh->Model.Get() == nullptr) continue;
    const Mat4& world = mesh->GetNode().WorldMatrix();
    const Bounds& bounds = mesh->Model->LocalBounds();
    const Vec3 center = view * (world * Vec4(bounds.Center(), 1));
    // Half the diagonal under the largest scale covers the box however it is turned: a 2 by 2 by 1
    // box at scale 2 gets radius 3.
    const float radius = glm::length(bounds.Size()) / 2 * LargestScale(world);
    if (radius > 0 && frustum.Touches(center, mesh->CastShadows ? radius * CasterReach : radius)) {
      visible.push_back({mesh, view * world, center, radius});
    }
  }
  // Meshes of equal depth keep the order in which they were found.
  std::ranges::stable_sort(visible, {}, [](const VisibleMesh& mesh) { return mesh.Center.z; });
  return visible;
}

}  // namespace Pellmar::Engine
