#pragma once

#include "ui/buttons/corvane_button.h"
#include "ui/popups/pop_up_type.h"

namespace CorvaneGames::UI::PopUps {

/// The popup above it closes on its click.
class PopUpCloseButton : public CorvaneButton {
  PELLMAR_CLASS(PopUpCloseButton, CorvaneButton)
};

/// Shows and initialises a popup.
class PopUpButton : public CorvaneButton {
  PELLMAR_CLASS(PopUpButton, CorvaneButton)

 public:
  PopUps::PopUpType PopUpType = PopUps::PopUpType::None;

  void OnButtonClick() override;

  PELLMAR_FIELDS(PopUpType)
};

}  // namespace CorvaneGames::UI::PopUps
