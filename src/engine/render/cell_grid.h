#pragma once

#include "engine/core/component.h"

namespace Pellmar::Engine {

/// A rectangular grid in its node's x and y, whose cell (0, 0) has its lower left corner at the origin.
class CellGrid : public Component {
  PELLMAR_CLASS(CellGrid, Component)

 public:
  Vec3 CellSize{1};
  Vec3 CellGap{0};

  Vec3 CellCenterLocal(int column, int row) const;
  Vec3 CellCenterWorld(int column, int row) const;

  PELLMAR_FIELDS(CellSize, CellGap)
};

}  // namespace Pellmar::Engine
