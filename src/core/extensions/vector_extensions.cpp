/*
 * Rounds, shuffles and clamps vectors, projects points through a camera and converts anchors.
 * WorldToCanvas and WorldToScreen use the main camera when given none. The shorter perspective
 * overload calls the fuller one with a scale of 1 and keeps the offset.
 */
#include "core/extensions/vector_extensions.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "core/extensions/float_extension.h"

namespace Pellmar {
namespace VectorExtensions {
namespace {

// Fractions of the parent's size with y upward, row by row from the top left. AnchorPosition uses
// the enum's value as the index, so the two orders must agree.
constexpr std::array<Vec2, 9> AnchorPositions = {
    {{0, 1}, {0.5F, 1}, {1, 1}, {0, 0.5F}, {0.5F, 0.5F}, {1, 0.5F}, {0, 0}, {0.5F, 0}, {1, 0}}};
constexpr float LeastDistance = 1e-5F;

const Camera& OrMain(const Ref<Camera>& camera) {
  return camera ? *camera : *Camera::Main();
}

}  // namespace

Vec3 Round(Vec3 vector, int digits) {
  const double factor = std::pow(10.0, digits);
  // In the default rounding mode halves go to the even neighbour: with 0 digits, 2.5 becomes 2 and
  // 3.5 becomes 4.
  for (int axis = 0; axis < 3; ++axis)
    vector[axis] = static_cast<float>(std::nearbyint(vector[axis] * factor) / factor);
  return vector;
}

Vec3 Uniformize(Vec3 vector, int index, bool minify) {
  if (index < -1 || index > 2) throw std::out_of_range(fmt::format("A vector has no component {}", index));
  if (index >= 0) return Vec3(vector[index]);
  return Vec3(minify ? std::min({vector.x, vector.y, vector.z}) : std::max({vector.x, vector.y, vector.z}));
}

void RandomizeElements(std::span<Vec3> elements) {
  const auto count = static_cast<int>(elements.size());
  // Each place swaps with itself or a later one, so the last needs no draw. The draws come from
  // the shared generator, so seeding that repeats the order.
  for (int i = 0; i < count - 1; ++i) std::swap(elements[i], elements[Random::Range(i, count)]);
}

Vec3 WorldToViewTrasnfromation(const Camera& camera, Vec3 offset) {
  // The offset is in world axes and does not turn with the camera.
  return camera.WorldToViewport(camera.GetNode().Position() + offset);
}

Vec3 PerspectiveAxisTransformation(const Camera& camera, Vec3 point, float shift) {
  return PerspectiveAxisTransformation(camera, point, Vec3(1), shift).Offset;
}

PerspectiveShift PerspectiveAxisTransformation(const Camera& camera, Vec3 point, Vec3 scale, float shift) {
  const Vec3 to_camera = camera.GetNode().Position() - point;
  const float distance = glm::length(to_camera);
  // At the camera itself there is no direction to move in, and the division would fail.
  if (distance <= LeastDistance) return {Vec3(0), scale};
  // The scale shrinks with the distance, so the apparent size is kept: a shift of 2 from distance
  // 10 scales by 8 / 10.
  return {to_camera / distance * shift, scale * (distance - shift) / distance};
}

Vec3 WorldToCanvas(Vec3 point, Node& canvas, Ref<Camera> camera) {
  const Vec2 viewport = OrMain(camera).WorldToViewport(point);
  // Viewport coordinates run from 0 to 1, so 0.75 on a canvas 800 wide lies 200 right of its
  // origin, taken to be its middle.
  return canvas.LocalToWorld({canvas.Box().Size() * (viewport - 0.5F), 0});
}

Vec3 WorldToScreen(Vec3 point, Ref<Camera> camera, bool centered) {
  const Vec3 screen = OrMain(camera).WorldToScreen(point);
  return centered ? screen - Vec3(glm::floor(Screen::Size() / 2.0F), 0) : screen;
}

Vec2 AnchorPosition(Anchor anchor) {
  const auto index = static_cast<size_t>(anchor);
  // A negative value becomes a huge index in the cast, so it too falls back on the centre.
  return index < AnchorPositions.size() ? AnchorPositions[index] : Vec2(0.5F);
}

Vec2 AnchoredPosition(Node& node, Anchor anchor) {
  const Ref<Node> parent = node.Parent();
  const Vec2 parent_size = parent && parent->HasBox() ? parent->Box().Size() : Vec2(0);
  // With x 10 from a middle anchor in a parent 200 wide, the position from a left anchor is 10 +
  // 0.5 * 200 = 110.
  return node.Box().AnchoredPosition() + (node.Box().AnchorMin() - AnchorPosition(anchor)) * parent_size;
}

}  // namespace VectorExtensions

namespace Vector2Extension {

Vec2 Clamp(Vec2 position, Vec2 bound, Vec2 other_bound) {
  // Sorting each axis first lets the corners come in either order.
  return glm::clamp(position, glm::min(bound, other_bound), glm::max(bound, other_bound));
}

Vec2 GetSnappedPosToNearestFloat(Vec2 position, float step) {
  if (step <= 0 || step > 1) {
    Log::Error("[Vector2Extension] : roundOffPrecision parameter should be between 0f and 1f");
    return Vec2(0);
  }
  return {FloatExtension::RoundToNearestFloat(position.x, step), FloatExtension::RoundToNearestFloat(position.y, step)};
}

}  // namespace Vector2Extension
}  // namespace Pellmar
