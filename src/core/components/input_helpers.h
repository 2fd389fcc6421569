#pragma once

#include "core/namespaces.h"

namespace Pellmar::Engine {
class Button;
}  // namespace Pellmar::Engine

namespace CorvaneFramework::Core::Utils {

/// Clicks a button when the back key goes down.
class BackButtonTrigger : public Component {
  PELLMAR_CLASS(BackButtonTrigger, Component)

  void OnUpdate() override;

  Ref<Button> btn;

  PELLMAR_FIELDS(btn)
};

/// Lets the pointer drag its node, which has a collider, over the ground.
class MoveController : public Component {
  PELLMAR_CLASS(MoveController, Component)

  void OnUpdate() override;
  bool IsUnder(Vec2 screen_point) const;

  /// From the node's screen point to the pointer, while it is held.
  std::optional<Vec3> grab_offset_;
};

}  // namespace CorvaneFramework::Core::Utils
