#pragma once

#include "config/debug_config.h"
#include "core/scene_singleton.h"

namespace Pellmar::Services {

/// Marks a node that only testers see. It must be authored active, or it is never found.
class DebugView : public Component {
  PELLMAR_CLASS(DebugView, Component)
};

/// Keeps the log and the debug panel for testers' builds, and takes both from everybody else.
class DebugController : public SceneSingleton<DebugController> {
  PELLMAR_CLASS(DebugController, SceneSingleton<DebugController>)

 public:
  Event<> OnActionTriggered;

  static const Pellmar::DebugConfig& DebugConfig();
  /// Those that were active at the first call.
  const std::vector<Ref<DebugView>>& DebugViews();

  /// The log is for testers alone; the sooner this runs after the configs are read, the less anybody else sees.
  static void SwitchLog();
  void Initialize();
  void ActionTriggered() const { OnActionTriggered(); }

 private:
  std::optional<std::vector<Ref<DebugView>>> views_;
};

}  // namespace Pellmar::Services
