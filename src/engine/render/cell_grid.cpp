/*
 * Finds cell centres by stepping size plus gap: at size 1 without gap, column 2 is at x 2.5.
 */
#include "engine/render/cell_grid.h"

namespace Pellmar::Engine {

PELLMAR_REGISTER(CellGrid)

Vec3 CellGrid::CellCenterLocal(int column, int row) const {
  return {(Vec2(column, row) + 0.5F) * Vec2(CellSize + CellGap), 0};
}

Vec3 CellGrid::CellCenterWorld(int column, int row) const {
  return GetNode().LocalToWorld(CellCenterLocal(column, row));
}

}  // namespace Pellmar::Engine
