/*
 * Turns the log and the testers' nodes on or off by the config's testing flag.
 */
#include "debug/debug_controller.h"

#include "config/config_controller.h"

namespace Pellmar::Services {

PELLMAR_REGISTER(DebugView)
PELLMAR_REGISTER(DebugController)

const DebugConfig& DebugController::DebugConfig() {
  return Config<Pellmar::DebugConfig>();
}

const std::vector<Ref<DebugView>>& DebugController::DebugViews() {
  // Kept from the first search, so a later `Initialize` can still reach the views that an earlier
  // one switched off.
  if (!views_) views_ = Scenes::FindAll<DebugView>();
  return *views_;
}

void DebugController::SwitchLog() {
  Log::SetEnabled(DebugConfig().IsTesting());
}

void DebugController::Initialize() {
  const bool testing = DebugConfig().IsTesting();
  SwitchLog();
  for (const Ref<DebugView>& view : DebugViews()) {
    if (view) view->SetActive(testing);
  }
}

}  // namespace Pellmar::Services
