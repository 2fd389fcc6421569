/*
 * Appends a rectangle to a mesh as one quad with a single tint.
 */
#include "engine/canvas/graphic.h"

namespace Pellmar::Engine {

void GraphicMesh::Add(const Texture* texture, const Rect& area, const Rect& uv, const Color& tint) {
  const Vec2 min = area.Min();
  const Vec2 max = area.Max();
  const Vec2 uv_min = uv.Min();
  const Vec2 uv_max = uv.Max();
  // Neighbours in this list must be neighbours on the outline, because `Image` cuts the four
  // corners as a polygon.
  Quads.push_back({.Source = texture,
                   .Corners = {{{min, uv_min, tint},
                                {{min.x, max.y}, {uv_min.x, uv_max.y}, tint},
                                {max, uv_max, tint},
                                {{max.x, min.y}, {uv_max.x, uv_min.y}, tint}}}});
}

PELLMAR_REGISTER(Graphic)

}  // namespace Pellmar::Engine
