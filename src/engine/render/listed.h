#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/component.h"

namespace Pellmar::Engine {

/// A component whose running instances can be walked without searching the tree.
template <class T>
class Listed : public Component {
  PELLMAR_CLASS(Listed, Component)

 public:
  /// In the order in which they were enabled. Enable or disable none while walking them.
  static const std::vector<T*>& All() { return List(); }

 protected:
  void OnEnable() override { List().push_back(static_cast<T*>(this)); }
  void OnDisable() override { std::erase(List(), static_cast<T*>(this)); }

 private:
  Listed() = default;
  friend T;

  static std::vector<T*>& List() {
    static std::vector<T*> list;
    return list;
  }
};

}  // namespace Pellmar::Engine
