// What is seen beyond the screens: the effects that are playing and their particles.
#include "drive/driver.h"
#include "effects/effect.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_target.h"

namespace Pellmar::Drive {
namespace {

// Answers with one entry per effect found, its particle counts and aims keyed by the name of the
// node that holds each system. With no effects the list is empty.
const Command Effects("effects", [](Driver& /*driver*/, Arguments& /*arguments*/, Data& answer) {
  Data shown = Data::List();
  for (const auto& effect : Scenes::FindAll<CorvaneGames::VFX::Effect>()) {
    Data particles = Data::Map();
    Data aims = Data::Map();
    for (const Ref<ParticleSystem>& system : effect->GetAllInChildren<ParticleSystem>()) {
      particles.Set(system->GetNode().Name(), system->ParticleCount());
      // Only a system that seeks something gets an entry, so false means that its target was not
      // found, not that it has none.
      if (!system->Seek.empty())
        aims.Set(system->GetNode().Name(), static_cast<bool>(ParticleTarget::Find(system->Seek)));
    }
    shown.Push(Data::Map({{"name", effect->GetNode().Name()},
                          {"type", EnumName(effect->EffectType)},
                          {"particles", particles},
                          {"aims", aims}}));
  }
  answer.Set("effects", shown);
});

}  // namespace
}  // namespace Pellmar::Drive
