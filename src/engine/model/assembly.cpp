/*
 * Turns a tree of shape entries into a flat list of painted surfaces that fits a triangle budget.
 * Each try walks the tree with a new Assembler, which hands matrix, paint, gloss and canvas down
 * from group to part. A shape is tessellated and painted in its own space, then moved; a decal is
 * draped over surfaces put out before it, so the order of parts matters. Too many triangles lead
 * to another walk with a coarser tolerance.
 */
#include "engine/model/assembly.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/model/decal.h"

namespace Pellmar::Engine::Modelling {
namespace {

/// What a group hands down to its parts.
struct Setting {
  Mat4 Matrix{1};
  std::string_view Paint = "main";
  // Negative leaves the gloss to the paint that the vertex ends up with.
  float Gloss = -1;
  /// The first surface that a decal may land on.
  size_t Canvas = 0;
};

// Averages the two largest axis scales: 0.1, 1 and 3 give 2. Dividing the tolerance by this puts
// it in the shape's own units, and leaving out the smallest keeps a shape squashed along one axis
// from being cut too coarsely.
float MiddleScale(const Mat4& matrix) {
  std::array scales{glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
  std::ranges::sort(scales);
  return (scales[1] + scales[2]) / 2;
}

void Decorate(Surface& surface, const ShapeEntry& part, const Setting& setting) {
  for (const auto& [level, paint] : part.Bands.Stops) surface.PaintAbove(part.Bands.Axis, level, paint);
  for (Surface::Vertex& vertex : surface.Vertices) {
    vertex.Gloss = setting.Gloss;
    if (!vertex.Paint.empty()) continue;
    vertex.Paint = setting.Paint;
    if (part.Fade.Stops.empty()) continue;
    const auto& stops = part.Fade.Stops;
    vertex.Paint = stops[0].Paint;
    vertex.FadePaint = stops[1].Paint;
    // Levels apply before the placement's transform: stops at 0 and 2 give a vertex at 0.5 a fade
    // of 0.25.
    vertex.Fade = InverseLerp(stops[0].Level, stops[1].Level, vertex.Position[part.Fade.Axis]);
  }
}

class Assembler {
 public:
  explicit Assembler(float tolerance) : tolerance_(tolerance) {}

  std::vector<Surface> Run(const std::vector<ShapeEntry>& parts) {
    PlaceAll(parts, {});
    RemoveBuried(surfaces_);
    return std::move(surfaces_);
  }

 private:
  void PlaceAll(const std::vector<ShapeEntry>& parts, Setting group) {
    // Decals land on their own group's shapes; a group of nothing but decals uses those round it.
    const bool has_shapes = std::ranges::any_of(
        parts, [](const ShapeEntry& part) { return part.Form && !std::holds_alternative<Decal>(*part.Form); });
    // With five surfaces already out, decals in this group see only those from index 5 on. Shapes
    // inside nested groups do not count for the test above.
    if (has_shapes) group.Canvas = surfaces_.size();
    for (const ShapeEntry& part : parts) {
      for (size_t i = 0; i < part.Placements.size(); ++i) {
        Setting setting = group;
        setting.Matrix *= part.Placements[i];
        setting.Gloss = part.Gloss.value_or(group.Gloss);
        if (!part.Paints.empty()) setting.Paint = part.Paints[i % part.Paints.size()];
        part.Form ? Place(part, setting) : PlaceAll(part.Group, setting);
      }
    }
  }

  void Place(const ShapeEntry& part, const Setting& setting) {
    Surface surface = Tessellate(*part.Form, tolerance_ / MiddleScale(setting.Matrix));
    Decorate(surface, part, setting);
    surface.Transform(setting.Matrix);
    if (std::holds_alternative<Decal>(*part.Form)) {
      const Vec3 direction = glm::normalize(Vec3(setting.Matrix[2]));
      surface = ProjectDecal(surface, direction, std::span(surfaces_).subspan(setting.Canvas), tolerance_);
    }
    surfaces_.push_back(std::move(surface));
  }

  float tolerance_;
  std::vector<Surface> surfaces_;
};

int CountTriangles(const std::vector<Surface>& surfaces) {
  size_t count = 0;
  for (const Surface& surface : surfaces) count += surface.Triangles.size();
  return static_cast<int>(count);
}

}  // namespace

std::vector<Surface> Assemble(const std::vector<ShapeEntry>& parts, int triangle_budget) {
  constexpr float Finest = 0.008F;
  constexpr float Coarsest = 0.2F;
  constexpr float LeastStep = 1.08F;
  for (float tolerance = Finest;;) {
    std::vector<Surface> surfaces = Assembler(tolerance).Run(parts);
    const float excess = static_cast<float>(CountTriangles(surfaces)) / static_cast<float>(triangle_budget);
    // Twice the budget at 0.008 makes the next try 0.016. Beyond Coarsest the surfaces are
    // returned even when they exceed the budget.
    if (excess <= 1 || tolerance > Coarsest) return surfaces;
    // The count falls no faster than the tolerance grows, so this step does not overshoot.
    tolerance *= std::max(excess, LeastStep);
  }
}

}  // namespace Pellmar::Engine::Modelling
