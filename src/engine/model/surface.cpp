/*
 * Builds and alters meshes of vertices and indexed triangles. Vertices go in first, with their
 * normals, because `AddTriangle` reads them to decide which way a triangle winds. The later steps
 * rely on that winding: `Transform` keeps it under reflection, `PaintAbove` rebuilds the mesh
 * through the same method, and `RemoveBuried` takes it as the outside of a solid. Surfaces
 * compared there must share one space.
 */
#include "engine/model/surface.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>
#include <utility>

namespace Pellmar::Engine::Modelling {
namespace {

// Points to the side from which the corners run anticlockwise; its length is twice the area.
Vec3 AreaVector(const Surface& surface, const Surface::Triangle& triangle) {
  const Vec3 a = surface.Vertices[triangle[0]].Position;
  return glm::cross(surface.Vertices[triangle[1]].Position - a, surface.Vertices[triangle[2]].Position - a);
}

/// The space behind every face of a solid: all of a convex one, and never more than its inside.
class Kernel {
 public:
  explicit Kernel(const Surface& solid) {
    for (const auto& triangle : solid.Triangles) {
      const Vec3 normal = glm::normalize(AreaVector(solid, triangle));
      // Stores the plane so that its product with a point is the signed distance, negative behind
      // the face.
      planes_.emplace_back(normal, -glm::dot(normal, solid.Vertices[triangle[0]].Position));
    }
    for (const auto& vertex : solid.Vertices) {
      min_ = glm::min(min_, vertex.Position);
      max_ = glm::max(max_, vertex.Position);
    }
  }

  bool Contains(Vec3 point) const {
    constexpr float Margin = 1e-4F;
    // The box turns most distant points away before every plane is tried.
    if (glm::any(glm::lessThan(point, min_)) || glm::any(glm::greaterThan(point, max_))) return false;
    // The margin keeps points on a face outside, so parts that merely touch lose nothing.
    return std::ranges::all_of(planes_, [&](Vec4 plane) { return glm::dot(plane, Vec4(point, 1)) < -Margin; });
  }

 private:
  std::vector<Vec4> planes_;
  Vec3 min_{std::numeric_limits<float>::max()};
  Vec3 max_{std::numeric_limits<float>::lowest()};
};

}  // namespace

uint32_t Surface::Add(const Vertex& vertex) {
  Vertices.push_back(vertex);
  return static_cast<uint32_t>(Vertices.size() - 1);
}

void Surface::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  constexpr float LeastArea = 1e-6F;
  const Vec3 area = AreaVector(*this, {a, b, c});
  // Drops collapsed triangles, such as those at a pole, whose normal could not be computed.
  if (glm::length(area) < LeastArea) return;
  const bool agrees = glm::dot(area, Vertices[a].Normal + Vertices[b].Normal + Vertices[c].Normal) >= 0;
  Triangles.push_back(agrees ? Triangle{a, b, c} : Triangle{a, c, b});
}

void Surface::AddGrid(uint32_t first, size_t rows, size_t columns) {
  const auto at = [&](size_t row, size_t column) { return static_cast<uint32_t>(first + row * columns + column); };
  // Each cell becomes two triangles; fewer than two rows or columns give none.
  for (size_t row = 1; row < rows; ++row) {
    for (size_t column = 1; column < columns; ++column) {
      AddTriangle(at(row - 1, column - 1), at(row, column - 1), at(row, column));
      AddTriangle(at(row - 1, column - 1), at(row, column), at(row - 1, column));
    }
  }
}

void Surface::Transform(const Mat4& matrix) {
  const glm::mat3 linear(matrix);
  // The inverse transpose keeps normals upright under uneven scale: doubling x turns (1, 1, 0)
  // towards (0.5, 1, 0). The matrix must be invertible.
  const glm::mat3 normals = glm::transpose(glm::inverse(linear));
  for (Vertex& vertex : Vertices) {
    vertex.Position = Vec3(matrix * Vec4(vertex.Position, 1));
    vertex.Normal = glm::normalize(normals * vertex.Normal);
  }
  if (glm::determinant(linear) >= 0) return;
  // A reflection reverses the winding, and swapping two corners restores it.
  for (Triangle& triangle : Triangles) std::swap(triangle[1], triangle[2]);
}

void Surface::PaintAbove(int axis, float level, std::string_view paint) {
  const std::vector<Vertex> old_vertices = std::exchange(Vertices, {});
  const auto height = [&](uint32_t index) { return old_vertices[index].Position[axis] - level; };
  // Keyed by the edge in either direction, so neighbouring triangles share the new point. The two
  // sides of the level get separate vertices, which keeps the paint's edge sharp.
  std::map<std::tuple<uint32_t, uint32_t, bool>, uint32_t> made;
  // The old vertex `a` when `b` is the same, else the point where their edge crosses the level.
  const auto corner = [&](uint32_t a, uint32_t b, bool above) {
    const auto [entry, is_new] = made.try_emplace({std::min(a, b), std::max(a, b), above});
    if (!is_new) return entry->second;
    // Heights -1 and 3 cross at 0.25 of the way. Callers pass different corners just when they lie
    // on opposite sides, so the divisor is not 0.
    const float t = a == b ? 0 : height(a) / (height(a) - height(b));
    Vertex vertex = old_vertices[a];
    vertex.Position = glm::mix(vertex.Position, old_vertices[b].Position, t);
    vertex.Normal = glm::normalize(glm::mix(vertex.Normal, old_vertices[b].Normal, t));
    if (above) vertex.Paint = paint;
    return entry->second = Add(vertex);
  };
  for (const Triangle& triangle : std::exchange(Triangles, {})) {
    for (const bool above : {false, true}) {
      std::vector<uint32_t> piece;
      for (size_t i = 0; i < 3; ++i) {
        const uint32_t a = triangle[i];
        const uint32_t b = triangle[(i + 1) % 3];
        // A corner exactly on the level counts as below. With one corner above, the upper piece
        // has 3 points and the lower 4, so the triangle becomes three.
        if ((height(a) > 0) == above) piece.push_back(corner(a, a, above));
        if ((height(a) > 0) != (height(b) > 0)) piece.push_back(corner(a, b, above));
      }
      for (size_t i = 2; i < piece.size(); ++i) AddTriangle(piece[0], piece[i - 1], piece[i]);
    }
  }
}

void RemoveBuried(std::vector<Surface>& surfaces) {
  // All kernels are taken before any triangle goes, so the result does not depend on the order of
  // the surfaces.
  std::vector<std::pair<const Surface*, Kernel>> solids;
  for (const Surface& surface : surfaces) {
    if (surface.Solid) solids.emplace_back(&surface, Kernel(surface));
  }
  for (Surface& surface : surfaces) {
    for (const auto& [solid, kernel] : solids) {
      if (solid == &surface) continue;
      std::vector<bool> inside;
      inside.reserve(surface.Vertices.size());
      for (const auto& vertex : surface.Vertices) inside.push_back(kernel.Contains(vertex.Position));
      // A kernel is convex, so three corners inside put the whole triangle inside. Vertices stay,
      // since the remaining triangles refer to them by index.
      std::erase_if(surface.Triangles, [&](const auto& t) { return inside[t[0]] && inside[t[1]] && inside[t[2]]; });
    }
  }
}

}  // namespace Pellmar::Engine::Modelling
