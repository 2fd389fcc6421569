#pragma once

#include "core/namespaces.h"

/// The edges of a node's box in world space.
namespace Pellmar::UIExtension {

/// Bottom left, top left, top right, bottom right.
inline std::array<Vec3, 4> GetCorners(Node& node) {
  return node.Box().WorldCorners();
}
inline float MinX(Node& node) {
  return GetCorners(node)[0].x;
}
inline float MinY(Node& node) {
  return GetCorners(node)[0].y;
}
inline float MaxX(Node& node) {
  return GetCorners(node)[2].x;
}
inline float MaxY(Node& node) {
  return GetCorners(node)[1].y;
}

}  // namespace Pellmar::UIExtension
