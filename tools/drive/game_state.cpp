/*
 * Builds the snapshot that the `state` command answers with and that slow-frame records, refusals
 * and the automatic players read. It looks up the controllers anew on every call and copes without
 * tabs or a tutorial.
 */
#include "drive/board.h"
#include "drive/driver.h"
#include "services/system/system_canvas.h"
#include "tutorial/ftue_controller.h"
#include "ui/popups/pop_up.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::Drive {
namespace {

/// Topmost last.
Data OpenPopUps() {
  Data names = Data::List();
  for (const Ref<PopUp>& popup : Scenes::FindAll<PopUp>()) names.Push(popup->ClassName());
  // System screens follow all the pop-ups, which keeps them last in the list.
  for (const auto& screen : SystemUI::SystemCanvas::OpenScreens()) names.Push(screen->ClassName());
  return names;
}

}  // namespace

Data GameState() {
  Data state = Data::Map();
  state.Set("scene", Scenes::CurrentName());
  const Ref<TabController> tabs = Scenes::Find<TabController>();
  state.Set("tab", EnumName(tabs ? tabs->CurrentTabType() : TabType::None));
  state.Set("popups", OpenPopUps());
  AddLevelState(state);
  AddBoardState(state);
  const Ref<FTUE::FTUEController> tutorial = Scenes::Find<FTUE::FTUEController>();
  // Null unless a tutorial is showing; the level commands test for null to tell whether the view
  // is covered.
  state.Set("tutorial", tutorial && tutorial->IsAnyFTUEShowing() ? Data(EnumName(tutorial->CurrentType())) : Data());
  AddSaveState(state);

  state.Set("faults", Faults::Count());
  state.Set("last_fault", Faults::Count() > 0 ? Data(Faults::Last()) : Data());
  return state;
}

}  // namespace Pellmar::Drive
