#pragma once

#include "core/namespaces.h"

/// Times what happens when a menu page settles: the floating buttons' particles, and then the chain of due popups (see
/// `MenuChainEntry`), one at a time. The Home and Box Tower pages share it.
namespace Pellmar::MenuFlowController {

/// The Home page's collection is animating.
inline bool AnimatingMenu = false;
/// From when a menu page starts to settle until its flow has ended, or the page is left. The page takes taps
/// meanwhile, but a player who waits sees what it has to say.
inline bool FlowRunning = false;
/// For a second after `OnShowFloatingButtonParticles`.
inline bool ShowingFloatingButtonParticles = false;
inline Event<> OnShowFloatingButtonParticles;

bool ShowingPopUps();
bool CanShowParticles();
bool CanShowFloatingButtons();
bool CanShowPopUps();

/// These two stop the routine that they started before.
void TryShowFlaotingButtonsParticles();
/// The routine ends when nothing more is due.
RoutineHandle TryShowPopUps();
void StopCoroutines();

/// One pass of the chain: false when it showed nothing.
bool ShowPopUps();
bool ShouldShowPopUp();

}  // namespace Pellmar::MenuFlowController
