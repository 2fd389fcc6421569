/*
 * Activates, clears and relayers nodes by walking a list or a parent's children.
 */
#include "core/extensions/scene_object_extensions.h"

#include <ranges>

namespace Pellmar::SceneObjectExtensions {

void ActivateAtIndex(const std::vector<Ref<Node>>& objects, int index) {
  for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
}

void ClearChildren(Node& parent) {
  for (const Ref<Node>& child : parent.Children() | std::views::reverse) child->Destroy();
}

void ClearChildrenImmediate(Node& parent) {
  for (const Ref<Node>& child : parent.Children() | std::views::reverse) {
    if (child) child->DestroyNow();
  }
}

void SetGameLayerRecursive(Node& object, int layer) {
  object.SetLayer(layer);
  for (const auto& child : object.ChildList()) {
    // Comes before the activity test because the recursion, which sets the layer of the node it is
    // given, is skipped for inactive children.
    child->SetLayer(layer);
    if (child->IsActive()) SetGameLayerRecursive(*child, layer);
  }
}

}  // namespace Pellmar::SceneObjectExtensions
