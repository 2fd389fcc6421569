#include "menus/home/menu_flow_controller.h"

#include "characters/chapters/chapter_controller.h"
#include "characters/collection/character_items_screen.h"
#include "core/coroutine_manager.h"
#include "engine/core/input.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "menus/home/menu_chain.h"
#include "offers/chains/chain_offers_controller.h"
#include "services/system/system_canvas.h"
#include "tutorial/ftue_controller.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::MenuFlowController {
namespace {

constexpr float ParticlesSeconds = 1;

RoutineHandle ShowFloatingButtonParticlesCR;
RoutineHandle ShowPopUpsCR;

Routine TryShowFloatingButtonParticlesCR() {
  ShowingFloatingButtonParticles = true;
  OnShowFloatingButtonParticles();
  co_await Seconds(ParticlesSeconds);
  ShowingFloatingButtonParticles = false;
}

Routine TryShowPopUpsCR() {
  // Each wait lasts at least a frame, so an entry that stays due cannot hang the game.
  do {
    co_await Until([] { return CanShowPopUps(); });
  } while (ShowPopUps());
}

/// Only a shown Home tab has a collection screen; the other pages find none.
bool IsCharacterPackOpen() {
  const auto screen = Scenes::Find<CharacterItems::CharacterItemsScreen>();
  return screen && screen->IsCracterPackOpen();
}

}  // namespace

bool ShowingPopUps() {
  return PopUpsManager::PopUpOpen();
}

bool CanShowParticles() {
  if (AnimatingMenu || ShowingPopUps() || ChainOffers::ChainOffersController::Instance()->IsShowing()) return false;
  return !ChapterController::Instance()->NeedsUpdate();
}

bool CanShowFloatingButtons() {
  return CanShowParticles() && !IsCharacterPackOpen();
}

bool CanShowPopUps() {
  // A popup may have opened an outside screen, such as the survey's page or the system's question about
  // notifications; the next popup waits for it to go too. Nor does one open under a tutorial that is being read, nor
  // over an open pack: the pack's own tutorials point into it, and only the player closes it. A touch that has begun
  // ends first, so that a popup never cuts off a tap.
  return CanShowParticles() && !ShowingFloatingButtonParticles && !IsCharacterPackOpen() && Input::Touches().empty() &&
         !BoxTower::BoxTowerController::Instance()->SupportCrafting() &&
         SystemUI::SystemCanvas::OpenScreens().empty() && !FTUE::FTUEController::Instance()->IsAnyFTUEShowing();
}

void TryShowFlaotingButtonsParticles() {
  ShowFloatingButtonParticlesCR.Stop();
  ShowFloatingButtonParticlesCR = CoroutineManager::StartCoroutine(TryShowFloatingButtonParticlesCR());
}

RoutineHandle TryShowPopUps() {
  ShowPopUpsCR.Stop();
  return ShowPopUpsCR = CoroutineManager::StartCoroutine(TryShowPopUpsCR());
}

void StopCoroutines() {
  ShowFloatingButtonParticlesCR.Stop();
  ShowPopUpsCR.Stop();
}

bool ShowPopUps() {
  return MenuChainEntry::ShowFirstDue();
}

bool ShouldShowPopUp() {
  return MenuChainEntry::IsAnyDue();
}

}  // namespace Pellmar::MenuFlowController
