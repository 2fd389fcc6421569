#pragma once

#include "ui/buttons/corvane_button.h"
#include "ui/popups/pop_up.h"

namespace Pellmar::PopUps {

/// The game's own question, which comes before the system's.
class LocalNotificationPopup : public PopUp {
  PELLMAR_CLASS(LocalNotificationPopup, PopUp)

 public:
  Event<Ref<LocalNotificationPopup>> OnClickYes;

 private:
  void OnEnable() override;

  Ref<CorvaneButton> YesButton;

  PELLMAR_FIELDS(YesButton)
};

}  // namespace Pellmar::PopUps
