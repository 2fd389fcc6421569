/*
 * Fills the slots of a canvas with scaled copies of a category's items, after destroying those
 * already there. Each copy is turned to face the canvas and shifted so that its mesh is centred.
 */
#include "characters/object_placement_manager.h"

#include "core/extensions/mesh_extensions.h"
#include "gameplay/items/item.h"

namespace Pellmar {
namespace {

constexpr Vec2 ReferenceResolution{4096, 4096};

}  // namespace

using Gameplay::Item;

PELLMAR_REGISTER(ObjectPlacementManager)

void ObjectPlacementManager::PlaceCharacterObjects() {
  ClearPlacedItems();
  const auto* category = ItemsData->GetCategory(CharacterID + "_");
  if (category == nullptr) return;
  // Item i belongs to slot i, and the shorter list ends the loop: 5 items and 3 slots give 3. A
  // skipped item leaves its slot empty.
  for (int i = 0; i < std::ssize(category->Items) && i < ObjectsContainer->ChildCount(); ++i) {
    const Template<Item> source(category->Items[i].ItemTemplate);
    if (source && source.Fits()) Place(source, *ObjectsContainer->Child(i));
  }
}

void ObjectPlacementManager::Place(const Template<Item>& source, Node& slot) {
  const Ref<Item> item = PlacedItems.emplace_back(source.Instantiate(&slot));
  item->SetupForGoal();
  Node& node = item->GetNode();
  // Measured before the turn, which brings the model's z onto the slot's y. A centre of (2, 5, 1)
  // at a scale of 10 gives the position (-20, -10, 0).
  const Vec3 center = MeshExtensions::BoundsCenter(node);
  node.SetLocalEuler({-90, 0, 0});
  const Vec2 scale = MeshExtensions::ScaleToFitRect(node, slot, ScaleFactor, true, ReferenceResolution, 0);
  node.SetLocalPosition({-center.x * scale.x, -center.z * scale.y, 0});
}

void ObjectPlacementManager::ClearPlacedItems() {
  for (const Ref<Item>& item : ObjectsContainer->GetAllInChildren<Item>(Search::All)) item->GetNode().DestroyNow();
  PlacedItems.clear();
}

}  // namespace Pellmar
