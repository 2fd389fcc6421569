/*
 * Measures the model found on a node or below it and derives scales that fit it to a box on
 * screen. Each Bounds function hands a small measure to Scaled, which finds the renderer through
 * ModelOf and applies its rotation and scale. The two rect fitters share RoomOf for the space
 * available and FittedScale for the ratio, but size the model differently. Both need a main camera
 * to exist.
 */
#include "core/extensions/mesh_extensions.h"

#include <cmath>

#include "core/extensions/vector_extensions.h"
#include "engine/render/mesh_renderer.h"

namespace Pellmar::MeshExtensions {
namespace {

constexpr Vec2 DefaultResolution{1080, 1920};
constexpr int ScaleDigits = 3;

const MeshRenderer* ModelOf(const Node& object) {
  // Null stands for no renderer and for one without a mesh, so callers test once. Only the first
  // renderer counts: if it lacks a mesh, later ones are not tried.
  const MeshRenderer* renderer = object.GetInChildren<MeshRenderer>().Get();
  return renderer != nullptr && renderer->Model.Get() != nullptr ? renderer : nullptr;
}

/// `measure` takes the mesh's bounds and the renderer's local rotation.
template <class Measure>
Vec3 Scaled(const Node& object, Measure measure) {
  const MeshRenderer* model = ModelOf(object);
  if (model == nullptr) return Vec3(0);
  return measure(model->LocalBounds(), model->GetNode().LocalRotation()) * model->GetNode().LocalScale();
}

/// The world x and z that the box spans at its own depth.
Vec2 RoomOf(Node& rect, Vec2 reference_resolution, int reference_index) {
  const Camera& camera = *Camera::Main();
  const float depth = camera.WorldToScreen(rect.Position()).z;
  const Rect area = rect.Box().LocalRect();
  const Vec3 span = camera.ScreenToWorld({area.Max(), depth}) - camera.ScreenToWorld({area.Min(), depth});

  // Index 0 compares widths and any other index heights. With the default reference, a screen 540
  // wide gives 540 / 1080, so a span of 4 by 6 becomes 2 by 3.
  const int axis = reference_index == 0 ? 0 : 1;
  const bool given = glm::dot(reference_resolution, reference_resolution) >= 1e-10F;
  return Vec2(span.x, span.z) * Screen::Size()[axis] / (given ? reference_resolution : DefaultResolution)[axis];
}

// Room of 4 by 6 for a model of 2 by 2 gives the ratios 2 and 3: the smaller fits, the larger
// covers. The ratio multiplies the present scale because `world_size` was measured at that scale.
// The early return also avoids a division by zero.
Vec3 FittedScale(const Node& root, Vec2 room, Vec3 world_size, float factor, bool scale_to_min) {
  if (world_size.x == 0 || world_size.z == 0) return root.LocalScale();
  const Vec2 ratio = room / Vec2(world_size.x, world_size.z);
  return root.LocalScale() * (scale_to_min ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y)) * factor;
}

}  // namespace

Vec3 BoundsCenter(const Node& object) {
  return Scaled(object, [](const Bounds& bounds, Quat rotation) { return rotation * bounds.Center(); });
}

Vec3 BoundsBottom(const Node& object) {
  return Scaled(object, [](const Bounds& bounds, Quat rotation) {
    return rotation * bounds.Center() - Vec3(0, (rotation * bounds.Size()).y / 2, 0);
  });
}

Vec3 BoundsSize(const Node& object) {
  return Scaled(object, [](const Bounds& bounds, Quat rotation) { return glm::abs(rotation * bounds.Size()); });
}

Vec3 BoundsMin(const Node& object) {
  return Scaled(object, [](const Bounds& bounds, Quat rotation) { return rotation * bounds.Min; });
}

Vec3 BoundsMax(const Node& object) {
  return Scaled(object, [](const Bounds& bounds, Quat rotation) { return rotation * bounds.Max; });
}

Vec3 CalculateMeshCenter(const MeshData* mesh) {
  if (mesh == nullptr || mesh->Vertices.empty()) return Vec3(0);
  Vec3 sum(0);
  for (const MeshVertex& vertex : mesh->Vertices) sum += vertex.Position;
  return sum / static_cast<float>(mesh->Vertices.size());
}

Vec3 GetScaleToFitRect(const Node& root, Node& rect, float factor, bool scale_to_min, Vec2 reference_resolution,
                       int reference_index) {
  const MeshRenderer* model = ModelOf(root);
  if (model == nullptr) return Vec3(0);
  // Rotation can turn a size negative: a half turn about y makes (1, 2, 3) into (-1, 2, -3).
  const Vec3 size = glm::abs(model->GetNode().LocalRotation() * model->LocalBounds().Size());
  const Vec3 world_size = size * VectorExtensions::Round(model->GetNode().WorldScale(), ScaleDigits);
  return FittedScale(root, RoomOf(rect, reference_resolution, reference_index), world_size, factor, scale_to_min);
}

Vec2 ScaleToFitRect(Node& root, Node& rect, float factor, bool scale_to_min, Vec2 reference_resolution,
                    int reference_index) {
  const MeshRenderer* model = ModelOf(root);
  if (model == nullptr) return Vec2(0);
  // The x scale stands for all three axes here, so the result suits models scaled evenly.
  const Vec3 world_size = model->LocalBounds().Size() * model->GetNode().WorldScale().x;
  root.SetLocalScale(
      FittedScale(root, RoomOf(rect, reference_resolution, reference_index), world_size, factor, scale_to_min));
  return root.LocalScale();
}

// With max 2, min 1 and step 0.4 the sizes tested are 1.6, 1.2 and 0.8. The last is returned even
// if it does not fit, so the result can lie below `min`.
float ScaleItemToFit(float min, float max, float step, Node& holder, Vec3 target) {
  float scale = max;
  while (scale > min) {
    scale -= step;
    if (CheckWithinHolderBounds(scale, holder, target)) break;
    // Such a step would never bring the size down to `min`, and the loop would not end.
    if (step <= 0) return min;
  }
  return scale;
}

bool CheckWithinHolderBounds(float scale, Node& holder, Vec3 target) {
  const Vec2 size = holder.Box().SizeDelta();
  return size.x >= std::abs(target.x) + scale / 2 && size.y >= std::abs(target.y) + scale / 2;
}

Vec2 OffsetRandomly(Vec2 point, float max_offset) {
  return point + Random::Shared().InsideUnitCircle() * max_offset;
}

Vec3 OffsetRandomly(Vec3 point, float max_offset, bool keep_z) {
  return point + Random::Shared().InsideUnitSphere() * Vec3(max_offset, max_offset, keep_z ? 1 : max_offset);
}

}  // namespace Pellmar::MeshExtensions
