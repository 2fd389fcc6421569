/*
 * Makes an item from its template and poses it as a flat icon.
 */
#include "gameplay/items/item_icon.h"

#include "gameplay/items/item.h"

namespace Pellmar::Gameplay {

Ref<Node> SpawnItemIcon(const Template<>& source, Ref<Node> parent, Vec3 offset, Vec3 rotation, Vec3 scale) {
  constexpr Vec3 FacingTheViewer{-90, 0, 0};
  const Ref<Node> icon = source.Instantiate(parent);
  icon->Get<Item>()->SetupForGoal();
  // The offset's y is dropped and its z becomes height: {1, 5, 2} lands at {1, 2, 0}.
  icon->SetLocalPosition({offset.x, offset.z, 0});
  icon->Child(0)->SetLocalRotation(NoRotation);
  icon->Child(0)->SetLocalScale(1);
  icon->SetLocalScale(scale);
  icon->SetLocalRotation(FromEuler(FacingTheViewer) * FromEuler(rotation));
  return icon;
}

}  // namespace Pellmar::Gameplay
