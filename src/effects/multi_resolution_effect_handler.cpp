#include "effects/multi_resolution_effect_handler.h"

#include "engine/particles/particle_system.h"
#include "ui/widgets/canvas_utilities.h"

namespace CorvaneGames::VFX {

PELLMAR_REGISTER(MultiResolutionEffectHandler)

void MultiResolutionEffectHandler::OnEnable() {
  const float factor = MultiResolution::ScaleFactor() / Offset;
  for (const Ref<ParticleSystem>& system : GetAllInChildren<ParticleSystem>(Search::All)) {
    system->Speed = {system->Speed.Min * factor, system->Speed.Max * factor};
  }
  // It might be enabled again before the end of the frame removes it.
  SetEnabled(false);
  DestroyComponent();
}

}  // namespace CorvaneGames::VFX
