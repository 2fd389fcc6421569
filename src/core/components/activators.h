#pragma once

#include "core/namespaces.h"

namespace CorvaneFramework::Core::Utils {

/// Keeps its node active only on the listed platforms.
class ActivateOnPlatform : public Component {
  PELLMAR_CLASS(ActivateOnPlatform, Component)

 public:
  PELLMAR_NESTED_ENUM(Platform, Android, IOS)

 private:
  void OnStart() override;

  std::vector<Platform> activePlatforms;

  PELLMAR_FIELDS(activePlatforms)
};

/// Deactivates its node some game time after each activation.
class DeactivateAfterSeconds : public Component {
  PELLMAR_CLASS(DeactivateAfterSeconds, Component)

  void OnEnable() override { enabledTime = Clock::Time(); }
  void OnUpdate() override;

  float seconds = 1;
  double enabledTime = 0;

  PELLMAR_FIELDS(seconds)
};

}  // namespace CorvaneFramework::Core::Utils
