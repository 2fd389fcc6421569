#pragma once

#include <vector>

#include "engine/core/layers.h"
#include "engine/core/math.h"
#include "engine/render/listed.h"

namespace Pellmar::Engine {

/// What a camera wipes before it draws: everything, only depth (to draw over earlier cameras) or nothing.
PELLMAR_ENUM(ClearMode, Color, Depth, Nothing)

/// Looks along its node's +z and covers the whole screen. Enabled cameras draw in rising `Depth`.
/// Screen points are logical pixels from the bottom left, viewport points run from 0 to 1, and the z of both is the
/// distance in front of the camera in world units. None of this needs GL.
class Camera : public Listed<Camera> {
  PELLMAR_CLASS(Camera, Listed<Camera>)

 public:
  bool Orthographic = false;
  float FieldOfView = 60;      ///< Vertical, in degrees.
  float OrthographicSize = 5;  ///< Half the view's height.
  float Near = 0.3F;
  float Far = 1000;
  int Depth = 0;
  LayerMask CullingMask;
  ClearMode Clear = ClearMode::Color;
  Color Background = Color::Black();
  /// The shadows' grain in world units; their edges fade over some five times this. 0 switches shadows off.
  float ShadowSoftness = 0.125F;

  /// The enabled camera tagged "MainCamera", else the enabled one of least depth; empty when there is none.
  static Ref<Camera> Main();
  /// The enabled cameras in drawing order.
  static std::vector<Camera*> All();

  bool Sees(const Node& node) const;
  float Aspect() const;
  /// The height of the view, in world units, at a distance in front of the camera.
  float ViewHeightAt(float distance) const;

  /// World space to camera space (x right, y up, z ahead); the node's scale plays no part.
  Mat4 View() const;
  Mat4 Projection() const;

  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  /// The ray from the near plane through a screen point.
  Ray ScreenRay(Vec2 screen) const;

  PELLMAR_FIELDS(Orthographic, FieldOfView, OrthographicSize, Near, Far, Depth, CullingMask, Clear, Background,
                 ShadowSoftness)
};

}  // namespace Pellmar::Engine
