#include "drive/driver.h"
#include "services/system/system_canvas.h"

namespace Pellmar::Drive {

Data GameState() {
  Data state = Data::Map();
  state.Set("scene", Scenes::CurrentName());
  AddSaveState(state);

  Data popups = Data::List();
  for (const auto& screen : SystemUI::SystemCanvas::OpenScreens()) popups.Push(screen->ClassName());
  state.Set("popups", popups);

  state.Set("faults", Faults::Count());
  state.Set("last_fault", Faults::Count() > 0 ? Data(Faults::Last()) : Data());
  return state;
}

}  // namespace Pellmar::Drive
