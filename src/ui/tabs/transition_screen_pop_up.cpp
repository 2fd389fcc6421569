/*
 * Runs the swap it was given once the cover has opened, then closes after TransitionTime.
 */
#include "ui/tabs/transition_screen_pop_up.h"

namespace CorvaneGames::Tab {

void TransitionScreenPopUp::Initialize(Action on_transition) {
  OnTrasition = std::move(on_transition);
  IsDoneTrasition = false;
}

void TransitionScreenPopUp::Opened() {
  Base::Opened();
  // Emptied before the call, so the same swap cannot run twice.
  if (const Action swap = std::exchange(OnTrasition, {})) Guarded(swap);
  After(TransitionTime, [this] {
    IsDoneTrasition = true;
    Close();
  });
}

PELLMAR_REGISTER(TransitionScreenPopUp)

}  // namespace CorvaneGames::Tab
