#pragma once

#include <vector>

#include "engine/model/shape_entry.h"
#include "engine/model/surface.h"

namespace Pellmar::Engine::Modelling {

/// The surfaces of all parts in their places, as finely as `triangle_budget` allows. They point into `parts`.
std::vector<Surface> Assemble(const std::vector<ShapeEntry>& parts, int triangle_budget);

}  // namespace Pellmar::Engine::Modelling
