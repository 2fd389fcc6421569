#pragma once

#include <span>

#include "engine/model/surface.h"

namespace Pellmar::Engine::Modelling {

/// Drapes a flat figure over the first surface that it meets along `direction`. What misses them all is left out.
Surface ProjectDecal(const Surface& figure, Vec3 direction, std::span<const Surface> canvas, float tolerance);

}  // namespace Pellmar::Engine::Modelling
