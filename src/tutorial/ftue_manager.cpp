/*
 * Turns level, tray, power-up and popup events into tutorials that open and close. A started level
 * launches the `LevelStart` routine, which waits until nothing is in the way and then shows at
 * most one tutorial, picked by level number. Further ones come from later events: Undo may follow
 * a collected item, Freeze a match, and the boosters the level's popup. The handlers end a
 * tutorial by comparing the controller's current type with what the player has just done, and
 * `LevelLeft` closes whatever still shows.
 */
#include "tutorial/ftue_manager.h"

#include "characters/chapters/chapter_controller.h"
#include "characters/mechanics/james_mechanic_controller.h"
#include "core/extensions/vector_extensions.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/goals/goal_card_tray_controller.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "gameplay/powerups/boosters/booster.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "gameplay/powerups/views/power_ups_bar.h"
#include "gameplay/themes/gameplay_theme_controller.h"
#include "gameplay/tray/collection_tray_controller.h"
#include "menus/popups/level_begin_pop_up.h"
#include "progression/combo/combo_bar_controller.h"
#include "progression/combo/combo_bar_view.h"
#include "tutorial/ftue_configs.h"
#include "tutorial/ftue_controller.h"
#include "tutorial/ftue_view.h"
#include "ui/input/cv_input_module.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::FTUE {
namespace {

using namespace Gameplay;

/// The first level's last triple, and its card.
constexpr int FirstItemIndex = 6;
constexpr int FirstCardIndex = 2;
constexpr float WrongItemDelay = 1;
constexpr float ComboStopDelay = 0.5F;

FTUEController& Tutorial() {
  return *FTUEController::Instance();
}

GameplayController& Board() {
  return *GameplayController::Instance();
}

bool IsDue(PowerUpType type, int level_number) {
  const PowerUpsController& power_ups = *PowerUpsController::Instance();
  // A tester can load a level that the save has not reached, where the forced tap would be refused.
  if (power_ups.Locked(type)) return false;
  // Only the exact unlock level counts: with an unlock at 9, level 9 is due and level 10 is not,
  // even when the tutorial was never seen.
  return !FTUEController::FTUESeen(TutorialOf(type)) && level_number == power_ups.UnlockLevel(type);
}

bool IsDue(PowerUpType type) {
  return IsDue(type, LevelController::Instance()->CurrentLevelNumber());
}

/// The one on the screen; empty when it has nothing in stock, since the forced tap could then never end the tutorial.
template <class T>
Ref<T> ButtonOf(PowerUpType type) {
  for (const Ref<T>& button : Scenes::FindAll<T>()) {
    if (button->Type() == type) return button->InStock() ? button : nullptr;
  }
  Log::Error("<FTUEManager> No button for {}", type);
  return nullptr;
}

// The control is passed apart from the power-up because a booster is tapped on its toggle and a
// power-up on its own node.
void PointAt(FTUEView& view, PowerUp& power_up, const Ref<Node>& control) {
  view.SetTarget(control);
  view.RestrictInputTo(control);
  power_up.InitFTUE(&view);
}

void Highlight(const Ref<Item>& item) {
  item->SetOverlay(true);
  Board().FTUEItem = item;
}

// Undo needs something in the tray, which only a common item goes to.
void CollectWrongItem() {
  const ItemList& items = Board().Items();
  // Searches from the back, so the last common item in the list is taken; with none, nothing
  // happens.
  const auto last = std::ranges::find(items.rbegin(), items.rend(), ItemCategory::Common, &Item::Category);
  if (last != items.rend()) Board().TryCollectSelectable(*last);
}

}  // namespace

PELLMAR_REGISTER(FTUEManager)

void FTUEManager::OnEnable() {
  Listen(LevelController::OnLevelStarted, &Self::GameplayStarted);
  Listen(LevelController::OnLevelBeginLoad, &Self::LevelLeft);
  Listen(LevelController::OnLevelComplete, &Self::LevelLeft);
  Listen(LevelController::OnLevelFail, &Self::LevelLeft);
  Listen(CharacterMechanics::JamesMechanicController::OnCollect, &Self::CrateCollected);
  Listen(GoalCardTrayController::OnGoalCardOut, &Self::OnGoalCardOut);
  Listen(PowerUpsController::OnPowerUpUsed, &Self::OnPowerUpUsed);
  Listen(CollectionTrayController::OnCollected, &Self::OnItemCollected);
  Listen(CollectionTrayController::OnItemsMatched, &Self::OnItemsMatched);
  Listen(PopUps::LevelBeginPopUp::OnLevelBeginPopUp, &Self::OnLevelBeginPopUp);
  Listen(Booster::OnBoosterToggled, &Self::OnBoosterToggled);
}

bool FTUEManager::CanShowFTUE() {
  return !ChapterController::Instance()->IsShowing() && !PopUpsManager::PopUpOpen();
}

bool FTUEManager::CanShowPowerUpsFTUE() {
  return TabController::Instance()->IsTabShown(TabType::Game);
}

void FTUEManager::GameplayStarted(const LevelKey& level) {
  // Kept in a member because the routine reads it a frame or more later, when the reference may no
  // longer hold.
  level_ = level;
  StartRoutine(LevelStart());
}

Routine FTUEManager::LevelStart() {
  co_await NextFrame();
  co_await Until(&CanShowFTUE);
  const int level_number = LevelPacksModel::Instance()->GetLevelNumber(level_);
  if (level_number == 1) co_return ShowFirstLevel();
  if (level_number == FTUEController::FTUEConfigs().ComboFTUEConfig.ComboFTUELevel) co_return ShowCombo();

  // The power-up tutorials point at a button that must be on the screen, so they also wait for the
  // game page.
  co_await Until(&CanShowPowerUpsFTUE);
  if (IsDue(PowerUpType::Magnet)) {
    ShowPowerUp(PowerUpType::Magnet);
  } else if (IsDue(PowerUpType::Undo)) {
    ShowPowerUp(PowerUpType::Undo);
    // Once shown, Undo counts as seen, so this collect does not open it again from
    // `OnItemCollected`.
    After(WrongItemDelay, CollectWrongItem);
  } else if (IsDue(PowerUpType::Shuffle)) {
    ShowPowerUp(PowerUpType::Shuffle);
  }
}

// A tutorial that outlived its level would keep the touches from whatever comes next.
void FTUEManager::LevelLeft() {
  // Ends a `LevelStart` that is still waiting, which could otherwise open a tutorial over the next
  // level.
  StopAllRoutines();
  if (!Tutorial().IsAnyFTUEShowing()) return;
  if (Tutorial().CurrentType() == FTUEType::Level1) PowerUpsBarController::Instance()->Overlay(false);
  // Closed directly, since `HideCurrentFTUE` would start the countdown again while the game page
  // is current.
  Tutorial().CurrentFtue()->Close();
}

Ref<FTUEView> FTUEManager::ShowThemed(FTUEType type, FTUECanvasType canvas) {
  // Looked up before the show, which marks the type as seen: a theme without the view leaves the
  // tutorial unseen.
  const Template<FTUEView> source(GameplayThemeController::Instance()->GetGameplayFTUE(type));
  if (source) return Tutorial().ShowFTUE(source, canvas);
  Log::Error("<FTUEManager> The theme has no tutorial {}", type);
  return nullptr;
}

void FTUEManager::ShowFirstLevel() {
  if (FTUEController::FTUESeen(FTUEType::Level1)) return;
  // Index 6 needs seven items, so a count of 6 stops here, before the tutorial is marked as seen.
  if (std::ssize(Board().Items()) <= FirstItemIndex) return Log::Error("<FTUEManager> Too few items to point at");
  const Ref<FTUEView> view = ShowThemed(FTUEType::Level1, FTUECanvasType::WorldOverlay);
  if (!view) return;
  const Ref<Item> item = Board().Items()[FirstItemIndex];
  Highlight(item);
  Node& canvas = FTUEController::GetFTUECanvasRect(FTUECanvasType::WorldOverlay)->GetNode();
  view->SetFingerPosition(VectorExtensions::WorldToCanvas(item->GetNode().Position(), canvas));
  // Taken off again by `OnItemsMatched`, or by `LevelLeft` if the level ends first.
  PowerUpsBarController::Instance()->Overlay(true);
  GoalCardTrayController::Instance()->SetFTUE(FirstCardIndex);
}

void FTUEManager::ShowCombo() {
  const Ref<FTUEView> view = ShowThemed(FTUEType::Combo);
  const auto bar = Scenes::Find<Progression::ComboBarView>();
  // The whole row, with the pig that the combo fills.
  if (view && bar) view->SetTarget(bar->GetNode().Parent());
}

bool FTUEManager::ShowPowerUp(PowerUpType type) {
  // The button is sought first, so that a tutorial which could not be finished is not marked as
  // seen.
  const Ref<PowerUp> power_up = ButtonOf<PowerUp>(type);
  const Ref<FTUEView> view = power_up ? ShowThemed(TutorialOf(type)) : nullptr;
  if (view) PointAt(*view, *power_up, &power_up->GetNode());
  return static_cast<bool>(view);
}

bool FTUEManager::ShowBooster(PowerUpType type) {
  if (!IsDue(type, LevelPacksModel::Instance()->GetCurrentLevelNumber())) return false;
  const Ref<Booster> booster = ButtonOf<Booster>(type);
  const Ref<FTUEView> view = booster ? Tutorial().ShowFTUE(TutorialOf(type)) : nullptr;
  if (view) PointAt(*view, *booster, booster->ToggleObject());
  return static_cast<bool>(view);
}

void FTUEManager::OnItemCollected(const std::string& item_id) {
  if (Tutorial().CurrentType() == FTUEType::Level1) {
    Tutorial().CurrentFtue()->HideFTUEFinger();
    const ItemList& items = Board().Items();
    // Moves the highlight to another copy that no holder has taken. With three copies it goes to
    // the second, then the third; after that none is found and the match ends the tutorial.
    const auto twin =
        std::ranges::find_if(items, [&](const auto& item) { return item->ID == item_id && !item->Holder; });
    if (twin != items.end()) Highlight(*twin);
  } else if (Tutorial().CurrentType() == FTUEType::JamesMechanic1) {
    Tutorial().HideCurrentFTUE();
  } else if (IsDue(PowerUpType::Undo) && !CollectionTrayController::Instance()->Items().empty()) {
    ShowThemed(FTUEType::Undo);
  }
}

void FTUEManager::OnItemsMatched() {
  if (Tutorial().CurrentType() == FTUEType::Level1) {
    Tutorial().HideCurrentFTUE();
    PowerUpsBarController::Instance()->Overlay(false);
  } else if (IsDue(PowerUpType::Freeze) && ShowPowerUp(PowerUpType::Freeze)) {
    After(ComboStopDelay, [] { Progression::ComboBarController::Instance()->StopBar(); });
  }
}

void FTUEManager::OnPowerUpUsed(PowerUpType type) {
  // Boosters are left to `OnBoosterToggled`, which ends their tutorials.
  if (PowerUpsHelper::IsBooster(type) || Tutorial().CurrentType() != TutorialOf(type)) return;
  Tutorial().HideCurrentFTUE();
  // The view resets this too, but only when its hide animation has ended; here the touches return
  // at once.
  CvInputModule::Instance()->ResetRestriction();
}

void FTUEManager::OnGoalCardOut() {
  if (Tutorial().CurrentType() == FTUEType::GoalItems && GoalCardTrayController::Instance()->ObjectiveCount() <= 1) {
    Tutorial().HideCurrentFTUE();
  }
}

void FTUEManager::OnLevelBeginPopUp() {
  // `ExtraTime` is tried only when `RemoveItems` was not shown, as each would restrict touches to
  // its own control.
  if (!ShowBooster(PowerUpType::RemoveItems)) ShowBooster(PowerUpType::ExtraTime);
}

void FTUEManager::OnBoosterToggled(PowerUpType type, bool on) {
  if (on && Tutorial().CurrentType() == TutorialOf(type)) Tutorial().HideCurrentFTUE();
}

}  // namespace Pellmar::FTUE
