#include "drive/driver.h"

namespace Pellmar::Drive {

Data GameState() {
  Data state = Data::Map();
  state.Set("scene", Scenes::CurrentName());
  AddSaveState(state);

  state.Set("faults", Faults::Count());
  state.Set("last_fault", Faults::Count() > 0 ? Data(Faults::Last()) : Data());
  return state;
}

}  // namespace Pellmar::Drive
