/*
 * Registers the coming-soon popups, which share one behaviour: the continue button closes them.
 */
#include "menus/popups/coming_soon_popups.h"

namespace Pellmar::Gameplay {

PELLMAR_REGISTER(ComingSoonPopup)
PELLMAR_REGISTER(ComingSoonLibraryPopup)
PELLMAR_REGISTER(ComingSoonMetaPopup)

void ComingSoonPopup::OnEnable() {
  Base::OnEnable();
  Listen(ContinueButton->OnClicked, &PopUp::Close);
}

}  // namespace Pellmar::Gameplay
