/*
 * Keeps the enclosing canvas deaf to touches until the controller reports a view, and again once
 * the last has closed.
 */
#include "tutorial/ftue_canvas.h"

#include "engine/canvas/canvas.h"
#include "tutorial/ftue_controller.h"

namespace Pellmar {

PELLMAR_REGISTER(FTUECanvas)
PELLMAR_REGISTER(FTUEFinger)

void FTUECanvas::OnEnable() {
  Listen(FTUE::FTUEController::OnFTUEShow, &Self::SetTakesInput);
}

void FTUECanvas::SetTakesInput(bool takes_input) const {
  GetInParents<Canvas>()->TakesInput = takes_input;
}

}  // namespace Pellmar
