/*
 * Finds which selectable object a ray picks, first by colliders and then by the triangles of the
 * models inside them. The physics raycast supplies candidate hits, `SelectableOf` turns each into
 * the selectable on its collider's parent node, and `DistanceToModel` measures the model itself.
 * Infinity stands for no hit throughout, so a miss loses every comparison without a separate flag.
 */
#include "gameplay/board/picking.h"

#include <limits>

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"

namespace Pellmar::Gameplay {
namespace {

constexpr float Miss = std::numeric_limits<float>::infinity();

/// In lengths of the ray's direction.
float DistanceToTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 across = glm::cross(ray.Direction, c - a);
  const float determinant = glm::dot(b - a, across);
  // Zero means that the ray runs parallel to the triangle's plane or that the triangle has no
  // area; the divisions below would then give infinity or NaN.
  if (determinant == 0) return Miss;
  const float u = glm::dot(ray.Origin - a, across) / determinant;
  if (u < 0 || u > 1) return Miss;
  const Vec3 along = glm::cross(ray.Origin - a, b - a);
  const float v = glm::dot(ray.Direction, along) / determinant;
  return v < 0 || u + v > 1 ? Miss : glm::dot(c - a, along) / determinant;
}

float DistanceToModel(const Ray& ray, const Node& object) {
  const Ref<MeshRenderer> renderer = object.GetInChildren<MeshRenderer>();
  if (!renderer || renderer->Model.Get() == nullptr) return Miss;
  const Vec3 origin = renderer->GetNode().WorldToLocal(ray.Origin);
  // The direction is left unnormalised on purpose: in a node scaled by 2, a direction of length 1
  // becomes 0.5 long, but the factor that reaches the triangle is the same as in the world.
  // Distances of differently scaled models can therefore be compared.
  const Ray local{origin, renderer->GetNode().WorldToLocal(ray.At(1)) - origin};
  const MeshData& mesh = renderer->Model->Mesh();
  const auto corner = [&mesh](size_t index) { return mesh.Vertices[mesh.Indices[index]].Position; };
  float nearest = Miss;
  for (size_t i = 0; i < mesh.Indices.size(); i += 3)
    nearest = std::min(nearest, DistanceToTriangle(local, corner(i), corner(i + 1), corner(i + 2)));
  return nearest;
}

Ref<ISelect> SelectableOf(const RayHit& hit) {
  const Ref<Node> parent = hit.Collider->GetNode().Parent();
  return parent ? parent->Get<ISelect>() : nullptr;
}

}  // namespace

Ref<ISelect> PickSelectable(const Ray& ray, float max_distance, LayerMask layers) {
  const std::vector<RayHit> hits = Physics::RaycastAll(ray, max_distance, layers);
  if (hits.empty()) return nullptr;
  Ref<ISelect> picked = SelectableOf(hits.front());
  // A first hit without a selectable ends the pick, even if selectables lie behind it. A lone hit
  // needs no triangle test, so a tap in its gap still picks it. With several hits, the first stays
  // picked if no model is struck.
  if (!picked || hits.size() == 1) return picked;

  float nearest = Miss;
  for (const RayHit& hit : hits) {
    const Ref<ISelect> candidate = SelectableOf(hit);
    // A model lies within its hull, so a hull entered at 4 cannot beat a triangle already found at
    // 3.5, and its mesh need not be walked.
    if (!candidate || hit.Distance >= nearest) continue;
    if (const float distance = DistanceToModel(ray, candidate->SceneObject()); distance < nearest) {
      nearest = distance;
      picked = candidate;
    }
  }
  return picked;
}

}  // namespace Pellmar::Gameplay
