#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Pellmar::Engine::Modelling {

/// The triangles of one part while a model is being built. Paints are still names, so that variants can share it.
struct Surface {
  struct Vertex {
    Vec3 Position{0};
    Vec3 Normal{0};
    std::string_view Paint;  ///< Points into the model's description, as `FadePaint` does.
    std::string_view FadePaint = {};
    float Fade = 0;
    float Gloss = -1;  ///< Negative for the paint's own.
  };
  using Triangle = std::array<uint32_t, 3>;

  std::vector<Vertex> Vertices;
  std::vector<Triangle> Triangles;
  /// Watertight, so that whatever lies inside cannot be seen.
  bool Solid = false;

  uint32_t Add(const Vertex& vertex);
  /// Winds the triangle to agree with its normals, and leaves out one without area.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  /// Joins `rows` rows of `columns` vertices each, which start at the vertex `first`.
  void AddGrid(uint32_t first, size_t rows, size_t columns);

  void Transform(const Mat4& matrix);
  /// Cuts the surface where the coordinate `axis` equals `level` and gives what lies above that paint.
  void PaintAbove(int axis, float level, std::string_view paint);
};

/// Removes the triangles that lie wholly inside another, solid surface.
void RemoveBuried(std::vector<Surface>& surfaces);

}  // namespace Pellmar::Engine::Modelling
