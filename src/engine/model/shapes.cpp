/*
 * Builds a triangle surface for each kind of shape. `Tessellate` picks the `Build` overload, which
 * flattens the shape's path into stations, adds vertices row by row and joins the rows with
 * `AddGrid`; flat faces are filled by `AddFace` instead. Rows must be equally long and added
 * without gaps, since the grid finds its vertices by index alone. Closed results are marked
 * `Solid`, which lets `RemoveBuried` treat them as volumes.
 */
#include "engine/model/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Pellmar::Engine::Modelling {
namespace {

// Points closer than this count as one, which is how the doubled stations at corners are
// recognised.
constexpr float Tiny = 1e-5F;

using Stations = std::vector<Station>;

float Fraction(int part, int whole) {
  return static_cast<float>(part) / static_cast<float>(whole);
}
// Positive when `b` lies anticlockwise of `a`; its size is twice the area of their triangle.
float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}
// On an anticlockwise outline this is the outward normal: direction (1, 0) gives (0, -1). The
// direction must not be zero.
Vec2 RightOf(Vec2 direction) {
  return glm::normalize(Vec2(direction.y, -direction.x));
}

/// The chords that a full circle needs.
int SidesFor(float radius, float tolerance, int least) {
  constexpr int Most = 32;
  // A chord strays from its circle by about radius * (Pi / n)^2 / 2; setting that to the tolerance
  // and solving for n gives this formula. Radius 1 and tolerance 0.01 need 22.2, so 23 sides. At
  // the upper limit the tolerance may be exceeded.
  return std::clamp(static_cast<int>(std::ceil(Pi * std::sqrt(radius / (2 * tolerance)))), least, Most);
}

int QuarterSteps(float radius, float tolerance) {
  // Gives 1 for 4 sides, 6 for 23 and 8 for 32. The minimum of 4 sides keeps the result above 0,
  // and callers divide by it.
  return (SidesFor(radius, tolerance, 4) + 1) / 4;
}

/// Flattens a path in x and y so that it runs anticlockwise, with its outside on the right.
Stations FlattenOutline(const Path& path, float tolerance) {
  Stations stations = Flatten(path, tolerance);
  float area = 0;
  for (size_t i = 1; i < stations.size(); ++i) {
    // Sums twice the signed area, positive when anticlockwise. The closing edge may be left out:
    // it has no length in a closed outline and adds nothing when both ends lie on x = 0.
    area += (stations[i].Point.x + stations[i - 1].Point.x) * (stations[i].Point.y - stations[i - 1].Point.y);
  }
  if (area >= 0) return stations;
  std::ranges::reverse(stations);
  // Tangents must follow the new direction, or `RightOf` would point inward.
  for (Station& station : stations) station.Tangent = -station.Tangent;
  return stations;
}

/// The corners of a closed outline, each once.
std::vector<Vec2> Corners(const std::vector<Vec2>& outline) {
  std::vector<Vec2> corners;
  // Starting at 1 drops the first point, which a closed outline repeats at its end.
  for (size_t i = 1; i < outline.size(); ++i) {
    if (glm::distance(outline[i], outline[i - 1]) > Tiny) corners.push_back(outline[i]);
  }
  return corners;
}

/// The outline moved inward, with mitred corners.
std::vector<Vec2> Inset(const Stations& outline, float distance) {
  constexpr float SharpestMitre = 0.4F;
  const size_t count = outline.size();
  std::vector<Vec2> points;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 normal = RightOf(outline[i].Tangent);
    Vec2 other = normal;
    // The index wraps round, so the first and last stations of a closed outline find each other.
    for (const size_t twin : {(i + 1) % count, (i + count - 1) % count}) {
      if (glm::distance(outline[twin].Point, outline[i].Point) < Tiny) other = RightOf(outline[twin].Tangent);
    }
    // Both stations of a corner get the same mitre, so they stay together. Normals (1, 0) and (0,
    // 1) give (1, 1), which moves both sides by the full distance; equal normals give the normal
    // itself. The floor shortens the mitre at turns beyond about 127 degrees, where it would shoot
    // far out.
    const Vec2 mitre = (normal + other) / std::max(1 + glm::dot(normal, other), SharpestMitre);
    points.push_back(Vec2(outline[i].Point) - mitre * distance);
  }
  return points;
}

Vec2 Centroid(const std::vector<Vec2>& corners) {
  Vec2 moment(0);
  float area = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2& next = corners[(i + 1) % corners.size()];
    moment += (corners[i] + next) * Cross(corners[i], next);
    area += Cross(corners[i], next);
  }
  // `area` holds twice the area, hence 3 and not the usual 6. An outline without area falls back
  // to the origin.
  return area > 0 ? moment / (3 * area) : Vec2(0);
}

/// Fills an anticlockwise polygon at depth `z` by clipping its ears, the shortest cut first.
void AddFace(Surface& surface, const std::vector<Vec2>& corners, float z, float facing) {
  std::vector<uint32_t> ring;
  ring.reserve(corners.size());
  // The face gets vertices of its own, so its flat normals do not blend with those of the walls.
  for (const Vec2& corner : corners) ring.push_back(surface.Add({Vec3(corner, z), Vec3(0, 0, facing), {}}));
  const auto at = [&](size_t i) { return Vec2(surface.Vertices[ring[i % ring.size()]].Position); };
  // Tests the triangle of corners i, i + 1 and i + 2, whose tip is the middle one. Another corner
  // inside it or on its border rules it out, as does a tip that does not bend to the left.
  const auto is_ear = [&](size_t i) {
    const Vec2 a = at(i), b = at(i + 1), c = at(i + 2);
    for (size_t other = 3; other < ring.size(); ++other) {
      const Vec2 p = at(i + other);
      if (Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0) return false;
    }
    return Cross(b - a, c - b) > 0;
  };
  while (ring.size() >= 3) {
    // Stays 0 if no ear is found, so a corner is still cut and the loop always ends.
    size_t best = 0;
    float shortest = INFINITY;
    for (size_t i = 0; i < ring.size(); ++i) {
      const float cut = glm::distance(at(i), at(i + 2));
      if (cut >= shortest || !is_ear(i)) continue;
      best = i;
      shortest = cut;
    }
    const size_t tip = (best + 1) % ring.size();
    // `AddTriangle` sets the winding from the normals, so one ring serves both facings.
    surface.AddTriangle(ring[best], ring[tip], ring[(best + 2) % ring.size()]);
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(tip));
  }
}

/// Adds one wedge of a lathe, between two angles. A rib bulges in the middle of its wedge.
void AddWedge(Surface& surface, const Stations& profile, Vec2 angles, int steps, float rib, std::string_view stripe) {
  // Each wedge adds its own vertices, so stripes meet at a hard edge and ribs at a crease.
  const auto first = static_cast<uint32_t>(surface.Vertices.size());
  for (int step = 0; step <= steps; ++step) {
    const float angle = glm::mix(angles.x, angles.y, Fraction(step, steps));
    const float from_middle = 2 * Fraction(step, steps) - 1;
    // The radius is full in the middle of the wedge and falls to 1 - rib at its edges.
    const float bulge = 1 - rib * from_middle * from_middle;
    // This is the slope of the bulge by angle, with its sign turned. It tips normals away from the
    // middle of the rib; flat ends, where `normal.x` is 0, are left upright.
    const float lean = 4 * rib * from_middle / (angles.y - angles.x);
    // Angle 0 points along -z, the front on which an arc is centred.
    const Vec3 outward(std::sin(angle), 0, -std::cos(angle));
    const Vec3 onward(std::cos(angle), 0, std::sin(angle));
    for (const Station& station : profile) {
      const Vec2 normal = RightOf(station.Tangent);
      surface.Add({outward * station.Point.x * bulge + Vec3(0, station.Point.y, 0),
                   glm::normalize(outward * normal.x + onward * (lean * std::abs(normal.x)) + Vec3(0, normal.y, 0)),
                   station.Paint.empty() ? stripe : station.Paint});
    }
  }
  surface.AddGrid(first, static_cast<size_t>(steps) + 1, profile.size());
}

Surface Build(const Lathe& lathe, float tolerance) {
  const Stations profile = FlattenOutline(lathe.Profile, tolerance * 1.5F);
  float radius = 0;
  for (const Station& station : profile) radius = std::max(radius, station.Point.x);
  const int sides = lathe.Sides > 0 ? lathe.Sides : SidesFor(radius, tolerance, 5);
  const int wedges = std::max({lathe.Ribs, static_cast<int>(lathe.Stripes.size()), 1});
  // Sides are shared among the wedges and cut down to the arc: 24 sides and 6 ribs give 4 steps
  // for a full turn and 2 for half. Ribs need at least 2, or no vertex would fall on the middle
  // that bulges.
  const int steps =
      std::max(static_cast<int>(std::ceil(Fraction(sides, wedges) * lathe.Arc / 360)), lathe.Ribs ? 2 : 1);
  Surface surface;
  for (int i = 0; i < wedges; ++i) {
    const Vec2 angles = (Vec2(Fraction(i, wedges), Fraction(i + 1, wedges)) - 0.5F) * glm::radians(lathe.Arc);
    std::string_view stripe;
    if (!lathe.Stripes.empty()) stripe = lathe.Stripes[static_cast<size_t>(i) % lathe.Stripes.size()];
    AddWedge(surface, profile, angles, steps, lathe.RibDepth, stripe);
  }
  // The surface encloses a space just when the turn is full and both ends of the profile meet the
  // axis.
  surface.Solid = lathe.Arc >= 360 && profile.front().Point.x < Tiny && profile.back().Point.x < Tiny;
  return surface;
}

Surface Build(const Extrusion& extrusion, float tolerance) {
  const Stations outline = FlattenOutline(extrusion.Outline, tolerance);
  const float half = extrusion.Depth / 2;
  const float bevel = std::min(extrusion.Bevel, half);
  const int steps = bevel > 0 ? QuarterSteps(bevel, tolerance) : 0;
  Surface surface;
  for (const float side : {-1.0F, 1.0F}) {
    for (int i = 0; i <= steps; ++i) {
      // The angle falls from 90 degrees to 0 on the low side and rises again on the high side, so
      // all rings run in one order of z and a single grid joins them. Depth 2, bevel 0.5 and 2
      // steps put rings at z = -1, -0.85, -0.5, 0.5, 0.85 and 1.
      const float angle = steps > 0 ? Pi / 2 * Fraction(side < 0 ? steps - i : i, steps) : 0;
      const std::vector<Vec2> ring = Inset(outline, bevel * (1 - std::cos(angle)));
      for (size_t j = 0; j < ring.size(); ++j) {
        surface.Add({Vec3(ring[j], side * (half - bevel + bevel * std::sin(angle))),
                     Vec3(RightOf(outline[j].Tangent) * std::cos(angle), side * std::sin(angle)),
                     outline[j].Paint.empty() ? std::string_view(extrusion.EdgePaint) : outline[j].Paint});
      }
    }
  }
  surface.AddGrid(0, 2 * (static_cast<size_t>(steps) + 1), outline.size());
  // Inset by the whole bevel, so the face meets the outermost ring.
  const std::vector<Vec2> face = Corners(Inset(outline, bevel));
  for (const float side : {-1.0F, 1.0F}) AddFace(surface, face, side * half, side);
  surface.Solid = true;
  return surface;
}

Surface Build(const Pillow& pillow, float tolerance) {
  const Stations outline = FlattenOutline(pillow.Outline, tolerance);
  // An inset of 0 merely turns stations into points.
  const Vec2 centre = Centroid(Corners(Inset(outline, 0)));
  const float half = pillow.Depth / 2;
  const int steps = QuarterSteps(half, tolerance);
  Surface surface;
  for (int i = -steps; i <= steps; ++i) {
    const float angle = Pi / 2 * Fraction(i, steps);
    for (const Station& station : outline) {
      const Vec2 spoke = Vec2(station.Point) - centre;
      const Vec2 normal = RightOf(station.Tangent);
      // The distance from the centre to the outline's tangent line sets how steeply the normal
      // leans. The floor avoids dividing by almost nothing where that line passes close to the
      // centre.
      const float reach = std::max(glm::dot(normal, spoke), half / 2);
      surface.Add({Vec3(centre + spoke * std::cos(angle), half * std::sin(angle)),
                   glm::normalize(Vec3(normal * std::cos(angle) / reach, std::sin(angle) / half)), station.Paint});
    }
  }
  // The first and last rows shrink to the centre; `AddTriangle` drops the empty halves of their
  // cells.
  surface.AddGrid(0, 2 * static_cast<size_t>(steps) + 1, outline.size());
  surface.Solid = true;
  return surface;
}

/// One circle of a tube. `Tilt` is the angle by which its normals lean along the axis.
struct Hoop {
  Vec3 Centre;
  Vec3 Axis;
  float Radius;
  float Tilt;
  std::string_view Paint;
};

/// The hoops that close a tube, from its rim to its tip. `way` is -1 at the start and 1 at the end.
std::vector<Hoop> EndHoops(const Hoop& rim, float way, Tube::EndKind kind, int sides) {
  if (kind == Tube::EndKind::Flat) {
    // Repeats the rim with normals along the axis, which keeps its edge sharp, then closes it with
    // a hoop of radius 0.
    return {{rim.Centre, rim.Axis, rim.Radius, way * Pi / 2, rim.Paint},
            {rim.Centre, rim.Axis, 0, way * Pi / 2, rim.Paint}};
  }
  std::vector<Hoop> hoops;
  const int steps = (sides + 1) / 4;
  // Starts at 1 because the tube already has the rim. Radius 1 and 8 sides give 2 hoops, 0.71 and
  // 1 beyond it, with radii 0.71 and 0.
  for (int i = 1; i <= steps; ++i) {
    const float angle = way * Pi / 2 * Fraction(i, steps);
    hoops.push_back({rim.Centre + rim.Axis * rim.Radius * std::sin(angle), rim.Axis, rim.Radius * std::cos(angle),
                     angle, rim.Paint});
  }
  return hoops;
}

Surface Build(const Tube& tube, float tolerance) {
  std::vector<Hoop> hoops;
  float widest = 0;
  for (const Station& station : Flatten(tube.Spine, tolerance * 1.5F)) {
    const Vec3 axis(station.Tangent);
    hoops.push_back({Vec3(station.Point), glm::normalize(axis), station.Point.w,
                     -std::atan2(station.Tangent.w, glm::length(axis)), station.Paint});
    widest = std::max(widest, station.Point.w);
  }
  const int sides = tube.Sides > 0 ? std::max(tube.Sides, 3) : SidesFor(widest, tolerance, 4);
  Surface surface;
  surface.Solid = tube.Spine.Closed || tube.Ends != Tube::EndKind::Open;
  if (surface.Solid && !tube.Spine.Closed) {
    // Inserting each hoop at the front turns the order from rim to tip into tip first. `EndHoops`
    // returns copies, so moving the elements does not disturb the loop.
    for (const Hoop& hoop : EndHoops(hoops.front(), -1, tube.Ends, sides)) hoops.insert(hoops.begin(), hoop);
    for (const Hoop& hoop : EndHoops(hoops.back(), 1, tube.Ends, sides)) hoops.push_back(hoop);
  }
  // The starting direction must not run along the first axis, or nothing would remain after the
  // projection below.
  Vec3 across = std::abs(hoops.front().Axis.z) < 0.9F ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
  for (const Hoop& hoop : hoops) {
    // Carrying the frame from hoop to hoop keeps the tube from twisting.
    const Vec3 carried = across - hoop.Axis * glm::dot(across, hoop.Axis);
    across = glm::normalize(glm::length(carried) > 0.01F ? carried : glm::cross(hoop.Axis, Vec3(1, 2, 3)));
    // The last spoke repeats the first, which closes the circle in the grid.
    for (int i = 0; i <= sides; ++i) {
      const float angle = 2 * Pi * Fraction(i, sides);
      const Vec3 spoke = across * std::cos(angle) + glm::cross(hoop.Axis, across) * std::sin(angle);
      surface.Add({hoop.Centre + spoke * hoop.Radius, spoke * std::cos(hoop.Tilt) + hoop.Axis * std::sin(hoop.Tilt),
                   hoop.Paint});
    }
  }
  surface.AddGrid(0, hoops.size(), static_cast<size_t>(sides) + 1);
  return surface;
}

Surface Build(const Decal& decal, float tolerance) {
  // Small figures carry the faces, and cost little.
  const float fine = tolerance / 2;
  Surface surface;
  if (decal.Filled) {
    AddFace(surface, Corners(Inset(FlattenOutline(decal.Figure, fine), 0)), 0, -1);
    return surface;
  }
  const Stations line = Flatten(decal.Figure, fine);
  for (const Station& station : line) {
    for (const float side : {-1.0F, 1.0F}) {
      // The radius reaches to both sides, so a line is twice as wide as its radius.
      const Vec2 point = Vec2(station.Point) + RightOf(station.Tangent) * side * station.Point.w;
      surface.Add({Vec3(point, 0), Vec3(0, 0, -1), station.Paint});
    }
  }
  surface.AddGrid(0, line.size(), 2);
  return surface;
}

}  // namespace

Surface Tessellate(const Shape& shape, float tolerance) {
  // A new alternative of `Shape` needs its own `Build` overload, or this does not compile.
  return std::visit([&](const auto& kind) { return Build(kind, tolerance); }, shape);
}

}  // namespace Pellmar::Engine::Modelling
