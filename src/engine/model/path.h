#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Pellmar::Engine::Modelling {

/// A point of a path as it is written.
struct Knot {
  Vec4 Point{0};  ///< x, y, z and a tube's radius.
  bool Corner = false;
  std::string Paint;  ///< Of the stretch that ends here; empty for the part's own.
};

/// A profile, outline or spine: a smooth curve through its knots or, with `Round`, a polygon with rounded corners.
struct Path {
  std::vector<Knot> Knots;
  bool Closed = false;
  std::optional<float> Round;

  /// Reads points `x,y[,z][@radius][!]` and paint names, separated by spaces. Throws std::invalid_argument.
  static Path Parse(std::string_view text, float radius = 0);
  static Path Polygon(const std::vector<Vec2>& corners, float round, bool closed);
  static Path Ellipse(Vec2 centre, Vec2 radii);
  /// The right half of the unit circle, from the bottom up.
  static Path Semicircle();

  /// Completes a half outline with its reflection in x.
  void Reflect();
  /// Repeats the knots `count` times round the origin.
  void Revolve(int count);
};

/// A point of a flattened path. Where the direction or the paint jumps, two stations share a point.
struct Station {
  Vec4 Point{0};
  Vec4 Tangent{0};
  std::string_view Paint;  ///< Points into the path.
};

/// The fewest stations that stay within `tolerance` of the path. A closed path ends on its first point again.
std::vector<Station> Flatten(const Path& path, float tolerance);

}  // namespace Pellmar::Engine::Modelling
