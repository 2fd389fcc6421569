#pragma once

#include "engine/core/describe.h"
#include "platform/service.h"

namespace Pellmar::Platform {

PELLMAR_ENUM(HapticPreset, None = -1, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
             RigidImpact, SoftImpact)

/// Plays vibration patterns; locally, on a game controller when there is one.
class HapticsService : public Service<HapticsService> {
 public:
  static std::unique_ptr<HapticsService> CreateLocal();

  virtual void Play(HapticPreset preset) = 0;
};

}  // namespace Pellmar::Platform
