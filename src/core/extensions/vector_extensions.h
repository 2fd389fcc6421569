#pragma once

#include <span>

#include "core/namespaces.h"
#include "engine/render/camera.h"

namespace Pellmar {

namespace VectorExtensions {

PELLMAR_ENUM(Anchor, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft, BottomCenter,
             BottomRight)

/// Half to even.
Vec3 Round(Vec3 vector, int digits);
/// Every component becomes the one at `index`; for -1, the smallest or the largest. Throws for any other index.
Vec3 Uniformize(Vec3 vector, int index, bool minify);
/// Shuffles with the shared generator.
void RandomizeElements(std::span<Vec3> elements);

/// The viewport point of the camera's position plus `offset`.
Vec3 WorldToViewTrasnfromation(const Camera& camera, Vec3 offset);

struct PerspectiveShift {
  Vec3 Offset{0};
  Vec3 Scale{1};
};
/// The offset that moves a point `shift` units toward the camera.
Vec3 PerspectiveAxisTransformation(const Camera& camera, Vec3 point, float shift);
/// The same, with the scale at which the moved object looks as large as before.
PerspectiveShift PerspectiveAxisTransformation(const Camera& camera, Vec3 point, Vec3 scale, float shift);

/// The world point on a canvas that covers `point` on the screen. Both use the main camera unless given one.
Vec3 WorldToCanvas(Vec3 point, Node& canvas, Ref<Camera> camera = nullptr);
Vec3 WorldToScreen(Vec3 point, Ref<Camera> camera = nullptr, bool centered = false);

/// As a fraction of a rectangle; the middle for a value that is no preset.
Vec2 AnchorPosition(Anchor anchor);
/// The anchored position that leaves the node in place when it is anchored at another preset.
Vec2 AnchoredPosition(Node& node, Anchor anchor);

}  // namespace VectorExtensions

namespace Vector2Extension {

/// The two bounds may come in either order.
Vec2 Clamp(Vec2 position, Vec2 bound, Vec2 other_bound);
/// Zero unless `step` is above 0 and at most 1.
Vec2 GetSnappedPosToNearestFloat(Vec2 position, float step);

}  // namespace Vector2Extension

namespace Vector3Extension {

inline Vec3 SwapYZ(Vec3 vector) {
  return {vector.x, vector.z, -vector.y};
}

}  // namespace Vector3Extension
}  // namespace Pellmar
