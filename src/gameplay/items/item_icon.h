#pragma once

#include "core/namespaces.h"

namespace Pellmar::Gameplay {

/// An item as a picture on a card, facing the viewer. The pose is its catalogue record's, in the units of `parent`.
Ref<Node> SpawnItemIcon(const Template<>& source, Ref<Node> parent, Vec3 offset, Vec3 rotation, Vec3 scale);

}  // namespace Pellmar::Gameplay
