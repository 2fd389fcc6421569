/*
 * Registers the two component classes, starts the building of models from a template's plan,
 * children included, and derives a renderer's bounds from its model.
 */
#include "engine/render/mesh_renderer.h"

namespace Pellmar::Engine {

PELLMAR_REGISTER(MeshRenderer)
PELLMAR_REGISTER(Highlight)

void MeshRenderer::PrepareModels(const NodePlan& plan) {
  for (const NodePlan::ComponentPlan& component : plan.Components) {
    // The type must match exactly: a class derived from `MeshRenderer` is passed over.
    if (component.Class == nullptr || *component.Class->Type != typeid(MeshRenderer)) continue;
    if (const Data* model = component.Fields.Find("Model"); model != nullptr && model->IsString())
      Engine::Model::Prepare(model->AsString());
  }
  for (const std::shared_ptr<const NodePlan>& child : plan.Children) PrepareModels(*child);
}

Bounds MeshRenderer::LocalBounds() const {
  return Model.Get() != nullptr ? Model->LocalBounds() : Bounds{};
}

Bounds MeshRenderer::WorldBounds() const {
  return LocalBounds().Transformed(GetNode().WorldMatrix());
}

}  // namespace Pellmar::Engine
