#pragma once

#include "core/namespaces.h"

namespace Pellmar::Gameplay {

class ItemOutline;

/// Anything on the board that can be tapped. Its component sits on the parent of the collider's node.
class ISelect {
 public:
  virtual ~ISelect() = default;

  /// Called in every frame while the finger is on it, and once when the finger slides off or is lifted.
  virtual void Hover(bool is_hovering, bool is_released) = 0;
  /// The finger was lifted from it.
  virtual void Collected() = 0;
  /// Back into play.
  virtual void Reset() = 0;
  virtual Node& SceneObject() const = 0;
  virtual Ref<Gameplay::ItemOutline> ItemOutline() const = 0;
};

}  // namespace Pellmar::Gameplay
