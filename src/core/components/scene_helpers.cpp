/*
 * Chooses a mesh's material by a threshold and places a node's children on a grid.
 */
#include "core/components/scene_helpers.h"

#include <cmath>

#include "engine/render/mesh_renderer.h"

PELLMAR_REGISTER(Nubkit::Notifier::NotifierBase)

namespace Pellmar {

PELLMAR_REGISTER(MaterialSwitcher)
PELLMAR_REGISTER(DistributeObjectsFromParent)
PELLMAR_REGISTER(DisableIfNotInEditor)

void MaterialSwitcher::UpdateMaterial() {
  if (const Ref<MeshRenderer> renderer = Get<MeshRenderer>())
    renderer->Material = switchThreshold > 0.5F ? materialB : materialA;
}

void DistributeObjectsFromParent::DistributeChildrenObjects() {
  const int count = GetNode().ChildCount();
  // Rounding the root up leaves room for every child: 5 children get 3 columns, and the last, with
  // index 4, lands at x 1, z 1 times the spacing.
  const auto columns = static_cast<int>(std::ceil(std::sqrt(count)));
  for (int i = 0; i < count; ++i) GetNode().Child(i)->SetPosition(Vec3(i % columns, 0, i / columns) * spacing);
}

}  // namespace Pellmar
