#pragma once

#include <span>

#include "characters/mechanics/characters_mechanics_configs.h"
#include "config/config_controller.h"

namespace Pellmar::CharacterMechanics {

/// Finds a neighbour's board mechanic by the type of its records.
namespace CharactersMechanicController {

inline const CharactersMechanicsConfigs& Config() {
  return Pellmar::Config<CharactersMechanicsConfigs>();
}

/// Empty, with `source` left alone, when no neighbour has such a mechanic.
template <class T>
std::span<const T> GetMechanicData(Template<>& source) {
  for (const CharacterMechanic& mechanic : Config().CharacterMechanic) {
    const auto configs = mechanic.Configs.Get().template As<CharacterMechanicsConfigsOf<T>>();
    if (!configs) continue;
    source = configs->MechanicTemplate;
    return configs->SpecificCharacterMechanicsData;
  }
  return {};
}

}  // namespace CharactersMechanicController
}  // namespace Pellmar::CharacterMechanics
