#pragma once

#include "ui/buttons/corvane_button.h"
#include "ui/popups/pop_up.h"

namespace Pellmar::PopUps {

/// Asks before the back key leaves the game.
class ExitGamePopup : public PopUp {
  PELLMAR_CLASS(ExitGamePopup, PopUp)

 public:
  void OnExitClicked();

 private:
  void OnEnable() override;

  Ref<CorvaneButton> exitButton;

  PELLMAR_FIELDS(exitButton)
};

}  // namespace Pellmar::PopUps
