/*
 * Greys a debug button by the current tab and runs its tool on a tap, then reports the run so that
 * listeners can close the panel.
 */
#include "debug/debug_action.h"

#include "debug/debug_controller.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar {

void DebugAction::OnEnable() {
  Base::OnEnable();
  SetButtonEnabled(Enabled(), true);
}

bool MenuDebugAction::Enabled() const {
  return TabHelper::IsMainMenuTab(TabController::Instance()->CurrentTabType());
}

bool GameDebugAction::Enabled() const {
  return TabHelper::IsGameplayTab(TabController::Instance()->CurrentTabType());
}

class DebugActionController : public Component {
  PELLMAR_CLASS(DebugActionController, Component)

  void OnCreate() override {
    if (!DebugAction) DebugAction = Get<Pellmar::DebugAction>();
    DebugAction->OnClicked.Subscribe(this, &Self::ExecuteDebugAction);
  }

  void ExecuteDebugAction() {
    // The grey look dates from `OnEnable`, so the tab is asked again at the tap. A refused tap
    // sends no `ActionTriggered`.
    if (!DebugAction->Enabled()) return;
    DebugAction->Execute();
    Services::DebugController::Instance()->ActionTriggered();
  }

  Ref<Pellmar::DebugAction> DebugAction;

  PELLMAR_FIELDS(DebugAction)
};

PELLMAR_REGISTER(DebugAction)
PELLMAR_REGISTER(MenuDebugAction)
PELLMAR_REGISTER(GameDebugAction)
PELLMAR_REGISTER(DebugActionController)

}  // namespace Pellmar
