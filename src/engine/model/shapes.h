#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/model/path.h"
#include "engine/model/surface.h"

namespace Pellmar::Engine::Modelling {

/// A profile in x and y, turned round the y axis.
struct Lathe {
  Path Profile;
  int Sides = 0;                     ///< 0 chooses by size.
  float Arc = 360;                   ///< Degrees, centred on the front.
  std::vector<std::string> Stripes;  ///< Paints of equal wedges, for the stretches without their own.
  int Ribs = 0;
  float RibDepth = 0;
};

/// An outline in x and y, given depth along z.
struct Extrusion {
  Path Outline;
  float Depth = 0;
  float Bevel = 0;
  std::string EdgePaint;
};

/// An outline in x and y, inflated like a cushion. All of it must be in sight of the middle of its area.
struct Pillow {
  Path Outline;
  float Depth = 0;
};

/// A circle swept along a spine.
struct Tube {
  enum class EndKind { Round, Flat, Open };
  Path Spine;
  int Sides = 0;
  EndKind Ends = EndKind::Round;
};

/// A flat figure that is projected along z onto the parts before it: a filled outline, or a line of the path's radius.
struct Decal {
  Path Figure;
  bool Filled = true;
};

using Shape = std::variant<Lathe, Extrusion, Pillow, Tube, Decal>;

/// The shape's triangles, no further than about `tolerance` from its true surface.
Surface Tessellate(const Shape& shape, float tolerance);

}  // namespace Pellmar::Engine::Modelling
