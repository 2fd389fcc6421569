#include "engine/particles/screen_place.h"

#include "engine/canvas/canvas.h"
#include "engine/core/input.h"

namespace Pellmar::Engine {

ScreenPlace ScreenPlace::Of(const Node& node, Vec3 local_point) {
  const Vec3 world = node.LocalToWorld(local_point);
  ScreenPlace place;
  if (const Canvas* canvas = Canvas::RootOf(node)) {
    place.OnCanvas = true;
    place.Point = canvas->WorldToScreen(world);
    // Measured on the canvas's own plane, so that a node off that plane is no larger or smaller for it.
    const Node& root = canvas->GetNode();
    const Vec3 unit = root.Right() * node.WorldScale().x;
    place.PixelsPerUnit =
        glm::distance(canvas->WorldToScreen(root.Position()), canvas->WorldToScreen(root.Position() + unit));
    return place;
  }
  for (Camera* camera : Camera::All()) {
    if (camera->Sees(node)) place.Viewer = camera;
  }
  const Vec3 screen = place.Viewer != nullptr ? place.Viewer->WorldToScreen(world) : world;
  place.Point = screen;
  place.Depth = screen.z;
  place.PixelsPerUnit = std::abs(node.WorldScale().x);
  if (place.Viewer != nullptr && place.Depth > 0)
    place.PixelsPerUnit *= Screen::Height() / place.Viewer->ViewHeightAt(place.Depth);
  return place;
}

}  // namespace Pellmar::Engine
