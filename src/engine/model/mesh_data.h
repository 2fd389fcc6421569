#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Pellmar::Engine {

struct MeshVertex {
  Vec3 Position{0};
  Vec3 Normal{0, 1, 0};
  Vec3 Tint{1};     ///< sRGB.
  float Gloss = 0;  ///< 0 is matt, 1 is polished.
};

/// An indexed triangle list. A triangle (a, b, c) faces along cross(b - a, c - a).
struct MeshData {
  std::vector<MeshVertex> Vertices;
  std::vector<uint32_t> Indices;

  int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }
};

}  // namespace Pellmar::Engine
