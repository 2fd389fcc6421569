#pragma once

#include "gameplay/items/select.h"

namespace Pellmar::Gameplay {

/// The nearest selectable along a ray. A collider is a hull, which also covers the gaps of its model: what shows
/// through such a gap is picked instead.
Ref<ISelect> PickSelectable(const Ray& ray, float max_distance, LayerMask layers);

}  // namespace Pellmar::Gameplay
