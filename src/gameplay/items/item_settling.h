#pragma once

#include "core/namespaces.h"

namespace Pellmar::Engine {
class RigidBody;
}  // namespace Pellmar::Engine

namespace Pellmar::Gameplay {

/// Turns an item's readable side towards the camera above while it falls and settles, so that it comes to rest showing
/// it. The side is `Face`, in the model's own space: by default the side that the model's view lays up, as the goal
/// card shows it; an item that rests best another way, such as a saucer on its legs, names its own in its template.
/// Only the tilt is steered: the item keeps its spin about the upright, and its back will do as well as its front.
class ItemSettling : public Component {
  PELLMAR_CLASS(ItemSettling, Component)

 public:
  Vec3 Face = Direction::Up;
  /// Its back shows as much as its front, so it need not turn over.
  bool TwoSided = true;

  /// The cosine between the readable side and the way to the camera, 1 when it faces it squarely.
  float Facing() const;

 private:
  void OnPhysicsStep() override;

  /// Seconds that the body has been awake since the drop.
  float awake_seconds_ = 0;
  Ref<RigidBody> body_;

  PELLMAR_FIELDS(Face, TwoSided)
};

}  // namespace Pellmar::Gameplay
