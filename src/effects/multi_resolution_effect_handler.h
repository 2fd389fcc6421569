#pragma once

#include "core/namespaces.h"

namespace CorvaneGames::VFX {

/// Makes the particles below start faster on a taller screen, once, and then removes itself.
class MultiResolutionEffectHandler : public Component {
  PELLMAR_CLASS(MultiResolutionEffectHandler, Component)

 public:
  /// The screen's scale factor at which the speeds stay as authored.
  float Offset = 1;

 protected:
  void OnEnable() override;

  PELLMAR_FIELDS(Offset)
};

}  // namespace CorvaneGames::VFX
