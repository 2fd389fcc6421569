#pragma once

#include "core/scene_singleton.h"

namespace Pellmar {

/// Counts launches in the key-value store, apart from the player's save.
class SessionTracker : public SceneSingleton<SessionTracker> {
  PELLMAR_CLASS(SessionTracker, SceneSingleton<SessionTracker>)

 public:
  static inline Event<> OnFirstBoot;

  static int SessionNumber();
  static void SetSessionNumber(int number);

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace Pellmar
