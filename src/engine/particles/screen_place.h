#pragma once

#include "engine/core/math.h"

namespace Pellmar::Engine {

class Camera;
class Node;

/// Where a node shows on the screen, whether it is on a canvas or in the world.
struct ScreenPlace {
  Vec2 Point{0};
  /// Logical pixels to one unit of the node's own space.
  float PixelsPerUnit = 1;
  bool OnCanvas = false;
  /// For a node in the world: the last camera that draws its layer, and the distance in front of it.
  Camera* Viewer = nullptr;
  float Depth = 0;

  static ScreenPlace Of(const Node& node, Vec3 local_point = Vec3(0));
};

}  // namespace Pellmar::Engine
