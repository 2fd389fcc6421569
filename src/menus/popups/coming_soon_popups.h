#pragma once

#include "ui/popups/pop_up.h"
#include "ui/popups/pop_up_buttons.h"

namespace Pellmar::Gameplay {

/// What a tab button shows while its page is not open yet.
class ComingSoonPopup : public PopUp {
  PELLMAR_CLASS(ComingSoonPopup, PopUp)

 private:
  void OnEnable() override;

  Ref<PopUpCloseButton> ContinueButton;

  PELLMAR_FIELDS(ContinueButton)
};

class ComingSoonLibraryPopup : public ComingSoonPopup {
  PELLMAR_CLASS(ComingSoonLibraryPopup, ComingSoonPopup)
};

class ComingSoonMetaPopup : public ComingSoonPopup {
  PELLMAR_CLASS(ComingSoonMetaPopup, ComingSoonPopup)
};

}  // namespace Pellmar::Gameplay
