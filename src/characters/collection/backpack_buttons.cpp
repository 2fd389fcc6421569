/*
 * Handles taps on the home tab and the backpack's info button, and runs the button that announces
 * the second neighbour. The first two check the state of the screen before acting. The announcing
 * button recomputes its visibility from level progress whenever it is enabled or a main menu tab
 * is shown.
 */
#include "characters/collection/backpack_buttons.h"

#include "characters/collection/character_items_screen.h"
#include "gameplay/levels/level_packs_model.h"
#include "localization/tessiv_keys.h"
#include "menus/overlay/main_menu_play_button.h"
#include "menus/overlay/menu_overlay_controller.h"
#include "tutorial/ftue_controller.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::CharacterItems {

PELLMAR_REGISTER(HomeTabButton)
PELLMAR_REGISTER(BackPackInfoButton)
PELLMAR_REGISTER(BackPackInfoOverlayPopUp)
PELLMAR_REGISTER(NextCharacterFloatingButton)

void HomeTabButton::OnButtonClick() {
  if (!Enabled) return;
  Base::OnButtonClick();
  const Ref<CharacterItemsScreen> screen = Scenes::Find<CharacterItemsScreen>();
  if (!screen) return;
  // An open pack is closed before the carousel moves, and the carousel moves only if it stands on
  // another pack.
  if (screen->IsCracterPackOpen()) screen->Close(true);
  if (!screen->IsCurrentPack()) screen->ShowCurrent(true);
}

void BackPackInfoButton::OnButtonClick() {
  // The checks come before the base's click handling, so a refused tap triggers none of it.
  if (PopUpsManager::PopUpOpen() || FTUE::FTUEController::Instance()->IsAnyFTUEShowing()) return;
  if (!MenuOverlayController::InputEnabled()) return;
  Base::OnButtonClick();
  PopUpsManager::ShowPopUp(PopUpType::BackPackInformationOverlay);
}

void BackPackInfoOverlayPopUp::Close() {
  Base::Close();
  // Called directly, so closing does not wait for an animation to report its end.
  Closed();
}

void NextCharacterFloatingButton::OnCreate() {
  Base::OnCreate();
  // For good, not only while enabled: it is what brings a hidden button back.
  TabController::TabShowing.Subscribe(this, &NextCharacterFloatingButton::OnTabChanged);
}

void NextCharacterFloatingButton::OnEnable() {
  Base::OnEnable();
  Refresh();
}

void NextCharacterFloatingButton::OnTabChanged(TabType tab) {
  if (TabHelper::IsMainMenuTab(tab)) Refresh();
}

void NextCharacterFloatingButton::Refresh() {
  Gameplay::LevelPacksModel& packs = *Gameplay::LevelPacksModel::Instance();
  const std::string first_pack = Gameplay::LevelPacksHelper::PACK_AUDREY;
  const int levels = packs.NumLevels(first_pack);
  // Counts the wins within the first pack. If that pack began at level 5 and 14 levels were
  // completed, 14 - 5 + 1 gives 10.
  const int won = packs.NumCompletedLevels() - packs.GetLevelNumber({first_pack, 1}) + 1;
  // Hidden once the first pack is won, and also before level 10: a player at level 9 does not see
  // it, one at level 10 does.
  if (won >= levels || packs.GetCurrentLevelNumber() < FirstLevelShown) return Hide(true);
  // With 20 levels in the first pack, the text names level 21.
  UnlockLevelTextMesh->SetTextByKey(TessivKeys::LEVEL_X, levels + 1);
  SetAnimatorFlag("Disabled", false);
  Show(true);
}

void NextCharacterFloatingButton::OnButtonClick() {
  Base::OnButtonClick();
  UI::MainMenuPlayButton::TryShowLevelBeginPopUp();
}

}  // namespace Pellmar::CharacterItems
