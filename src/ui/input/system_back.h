#pragma once

#include "core/scene_singleton.h"

namespace CorvaneGames::UI {

/// Asks for the back key while it is enabled. Screens have a priority below 10, popups 10.
class SystemBackHandler : public Component {
  PELLMAR_CLASS(SystemBackHandler, Component)

 public:
  int Priority = 0;
  /// Lets the key through to the handler below, for a view that waits on what lies under it.
  bool PassesOn = false;
  Event<> OnSystemBack;

  virtual void Back() { OnSystemBack(); }

  PELLMAR_FIELDS(Priority)

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Gives the back key to one handler: that of the highest priority, and among equals the one registered last; past
/// those that pass it on.
class SystemBackManager : public SceneSingleton<SystemBackManager> {
  PELLMAR_CLASS(SystemBackManager, SceneSingleton<SystemBackManager>)

 public:
  static void RegisterHandler(const Ref<SystemBackHandler>& handler);
  static void RemoveHandler(const Ref<SystemBackHandler>& handler);
  static void UpdateHandlers();

 protected:
  void OnUpdate() override;

 private:
  /// Static, so that a handler can leave while the scene is torn down without calling a new manager into being.
  static inline std::vector<Ref<SystemBackHandler>> Handlers;
};

}  // namespace CorvaneGames::UI
