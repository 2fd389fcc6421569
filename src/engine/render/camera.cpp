/*
 * Picks and orders the enabled cameras, and converts between world, viewport and screen points.
 * The conversions share `ViewHeightAt`, which hides the difference between perspective and
 * orthographic views; screen points pass through viewport ones. `View` and `Projection` give the
 * matrices for the same pose and fields.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/input.h"

namespace Pellmar::Engine {

PELLMAR_REGISTER(Camera)

Ref<Camera> Camera::Main() {
  Camera* first = nullptr;
  for (Camera* camera : Base::All()) {
    if (camera->GetNode().Tag() == "MainCamera") return camera;
    // The strict comparison leaves the earlier listed camera in place when depths are equal,
    // matching the stable sort in `All`.
    if (first == nullptr || camera->Depth < first->Depth) first = camera;
  }
  return first;
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = Base::All();
  std::ranges::stable_sort(cameras, {}, &Camera::Depth);
  return cameras;
}

bool Camera::Sees(const Node& node) const {
  return CullingMask.Has(node.Layer());
}

float Camera::Aspect() const {
  return Screen::Width / Screen::Height();
}

float Camera::ViewHeightAt(float distance) const {
  // A field of view of 60 at distance 10 gives 2 * 10 * tan(30°), about 11.55; an orthographic
  // height ignores the distance.
  return 2 * (Orthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2));
}

Mat4 Camera::View() const {
  // The inverse of the node's pose: a point is first shifted by the negated position, then turned
  // back by the conjugate, which inverts a unit quaternion.
  return glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
}

Mat4 Camera::Projection() const {
  if (!Orthographic) return glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), Near, Far);
  const float half_width = OrthographicSize * Aspect();
  return glm::orthoLH_NO(-half_width, half_width, -OrthographicSize, OrthographicSize, Near, Far);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 local = glm::conjugate(GetNode().Rotation()) * (world - GetNode().Position());
  const float height = ViewHeightAt(local.z);
  // A perspective view has no height at the camera itself, so the centre stands in for a division
  // by zero. Behind the camera the height is negative and mirrors x and y, so callers must look at
  // z.
  if (height == 0) return {0.5F, 0.5F, local.z};
  return {Vec2(local) / Vec2(height * Aspect(), height) + 0.5F, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  const float height = ViewHeightAt(viewport.z);
  const Vec3 local((Vec2(viewport) - 0.5F) * Vec2(height * Aspect(), height), viewport.z);
  return GetNode().Position() + GetNode().Rotation() * local;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  return WorldToViewport(world) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  return ViewportToWorld(screen / Vec3(Screen::Size(), 1));
}

Ray Camera::ScreenRay(Vec2 screen) const {
  // Aiming at the far plane's point suits both projections: perspective rays spread out,
  // orthographic ones stay parallel.
  const Vec3 origin = ScreenToWorld({screen, Near});
  return {origin, Normalized(ScreenToWorld({screen, Far}) - origin)};
}

}  // namespace Pellmar::Engine
