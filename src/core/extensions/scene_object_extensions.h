#pragma once

#include <vector>

#include "core/namespaces.h"

namespace Pellmar::SceneObjectExtensions {

/// Deactivates all the others; an index outside the list deactivates all.
void ActivateAtIndex(const std::vector<Ref<Node>>& objects, int index);
/// Last child first, at the end of the frame or inside the call.
void ClearChildren(Node& parent);
void ClearChildrenImmediate(Node& parent);
/// An inactive child gets the layer too, but its own descendants do not.
void SetGameLayerRecursive(Node& object, int layer);

/// The cached component while it lives; otherwise looks for one and caches that.
template <class T>
Ref<T> ComponentNullCheckGetter(const Node& object, Ref<T>& cache, bool include_children = false) {
  if (!cache) cache = include_children ? object.GetInChildren<T>() : object.Get<T>();
  return cache;
}

}  // namespace Pellmar::SceneObjectExtensions
