#include "characters/collection/collection_tutorials.h"

#include "characters/collection/character_backpack.h"
#include "characters/collection/character_item.h"
#include "characters/collection/character_items_screen.h"
#include "characters/collection/character_pack.h"
#include "gameplay/levels/level_packs_model.h"
#include "menus/overlay/main_menu_play_button.h"
#include "tutorial/ftue_controller.h"
#include "tutorial/ftue_view.h"
#include "ui/input/cv_input_module.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::CharacterItems::CollectionTutorials {
namespace {

using FTUE::FTUEController;
using FTUE::FTUEView;

constexpr int FirstStarLevel = 3;
constexpr int FirstKeepsakeLevel = 5;

Ref<FTUEView> TryShow(FTUEType type, int level_number) {
  Gameplay::LevelPacksModel& packs = *Gameplay::LevelPacksModel::Instance();
  if (packs.CurrentPackIndex() != 0 || packs.GetCurrentLevelNumber() != level_number) return nullptr;
  return FTUEController::Instance()->ShowFTUE(type);
}

}  // namespace

void TryShowStarProgress(CharacterItem& polaroid) {
  const Ref<FTUEView> view = TryShow(FTUEType::StarProgress, FirstStarLevel);
  if (!view) return;
  const Ref<Node> play_button = &UI::MainMenuPlayButton::Instance()->GetNode();
  polaroid.ToggleOverrideSorting(true);
  view->SetTarget(play_button);
  view->RestrictInputTo(play_button);
  UI::MainMenuPlayButton::OnPlayButtonPressed.Once(&polaroid, [&polaroid] {
    FTUEController::Instance()->HideCurrentFTUE();
    polaroid.ToggleOverrideSorting(false);
  });
}

void TryShowBackPackInteraction(CharacterPack& pack) {
  // The tabs stay live while the bag fills; a player who has left Home meets it another time.
  if (!pack.Backpack() || TabController::Instance()->CurrentTabType() != TabType::Home) return;
  const Ref<FTUEView> view = TryShow(FTUEType::BackPackInteraction, FirstKeepsakeLevel);
  if (!view) return;
  view->SetTarget(pack.Backpack()->Bag);
  view->OnFTUEAction.Once(&pack, [&pack] { pack.OpenPack(true); });
  CvInputModule::Instance()->RestrictInput(
      {CharacterItemsScreen::Instance()->ClosedPackInteractionGameObject(), &view->FTUECloseButton->GetNode()});
}

void TryShowCharacterItems(CharacterPack& pack) {
  // The pack finishes opening by itself, by when the player may have left it for a popup or another page, where the
  // tutorial could not be followed; it waits for the next opening instead.
  if (PopUpsManager::PopUpOpen() || TabController::Instance()->CurrentTabType() != TabType::Home) return;
  const Ref<FTUEView> view = TryShow(FTUEType::CharacterItems, FirstKeepsakeLevel);
  if (!view) return;
  view->SetFTUECloseAction(pack.OnPackClose);
  view->RestrictInputTo(CharacterItemsScreen::Instance()->OpenPackInteractionGameObject());
}

}  // namespace Pellmar::CharacterItems::CollectionTutorials
