/*
 * Finds the selected booster of each kind and carries out what it does to the level. Removing
 * items happens in two stages: RemoveExtraItems takes the items off the board and shows the effect
 * at once, then the Reward routine banks the combo matches one by one and raises OnFinished. Extra
 * time goes straight to the countdown.
 */
#include "gameplay/powerups/effects/booster_controllers.h"

#include "characters/mechanics/james_mechanic_controller.h"
#include "core/extensions/debug_extensions.h"
#include "effects/effects_controller.h"
#include "effects/particle_effects.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/countdown/countdown_timer_controller.h"
#include "gameplay/powerups/boosters/booster.h"
#include "gameplay/powerups/effects/item_groups.h"
#include "gameplay/tray/collection_tray_controller.h"
#include "progression/combo/combo_bar_controller.h"

namespace Pellmar::Gameplay {
namespace {

// IsSelected also holds in an unlimited window, so the booster returned need not be ticked.
template <class T>
Ref<T> FindSelected() {
  for (const Ref<T>& booster : Scenes::FindAll<T>(Search::All)) {
    if (booster->IsSelected()) return booster;
  }
  return nullptr;
}

}  // namespace

PELLMAR_REGISTER(PowerUpRemoveItemsController)

Ref<PowerUpRemoveItems> PowerUpRemoveItemsController::SelectedBooster() {
  return FindSelected<PowerUpRemoveItems>();
}

void PowerUpRemoveItemsController::RemoveExtraItems(float delay, float items_to_delete, Vec3 center) {
  // The fraction is cut off first and the division rounds down, so 6 gives two groups and so does
  // 8.
  const ItemList destroyed = TakeExtraItems(static_cast<int>(items_to_delete) / TripleSize);
  for (const Ref<Item>& item : destroyed) {
    GameplayController::Instance()->RemoveItemFromGameBoard(item);
    item->Destroyed();
  }
  if (const auto effect = EffectsController::Instance()->ShowEffect<BoosterRemoveItemEffect>(center)) {
    effect->Initialize(destroyed);
  }
  StartRoutine(Reward(delay, static_cast<int>(destroyed.size())));
}

// Groups are ranked by their items on the board alone. With 9 of one kind, 6 of another and 3 of a
// third, a group_count of 2 takes the first two kinds, 15 items, plus any of those kinds in the
// tray or held by the James mechanic.
ItemList PowerUpRemoveItemsController::TakeExtraItems(int group_count) const {
  CollectionTrayController& tray = *CollectionTrayController::Instance();
  // Items still on their way back from a cleared tray count with the board's.
  tray.ReturnClearedItems();
  ItemList extras = GameplayController::Instance()->ItemsOnBoard();
  std::erase_if(extras, [](const Ref<Item>& item) {
    return item->Type != ItemType::Extra || item->Category != ItemCategory::Common;
  });
  std::vector<std::string> ids;
  for (const Ref<Item>& item : extras) ids.push_back(item->ID);
  std::vector<IdCount> groups = LargestGroupsFirst(ids);
  // Cut down but not filled up: resizing a shorter list would add groups with no id.
  if (std::ssize(groups) > group_count) groups.resize(group_count);
  DebugExtensions::Log(this, fmt::format("groupCount {}\nextraItems.Count {}\nitemsToRemoveGroups.Count() {}",
                                         group_count, extras.size(), groups.size()));

  ItemList taken;
  for (const IdCount& group : groups) {
    std::ranges::copy_if(extras, std::back_inserter(taken), [&](const auto& item) { return item->ID == group.ID; });
    // The rest of the kind goes too, wherever it waits, or it could never make a triple again.
    std::ranges::copy(tray.RemoveItemsByBooster(group.ID), std::back_inserter(taken));
    std::ranges::copy(CharacterMechanics::JamesMechanicController::TakeHeldItems(group.ID), std::back_inserter(taken));
  }
  return taken;
}

Routine PowerUpRemoveItemsController::Reward(float delay, int destroyed) {
  co_await Seconds(delay);
  DebugExtensions::Log(this, fmt::format("Destroy {} items", destroyed));
  // 15 destroyed items bank 5 matches; one or two left over bank none.
  for (int triple = 0; triple < destroyed / TripleSize; ++triple) {
    Progression::ComboBarController::Instance()->BankMatch();
    co_await Seconds(DelayBetweenItems);
  }
  // Raised even when nothing was destroyed, because the booster waits for it to reactivate.
  OnFinished.Raise();
}

}  // namespace Pellmar::Gameplay

namespace Pellmar {

PELLMAR_REGISTER(PowerUpExtraTimeController)

Ref<Gameplay::PowerUpExtraTime> PowerUpExtraTimeController::SelectedBooster() {
  return Gameplay::FindSelected<Gameplay::PowerUpExtraTime>();
}

void PowerUpExtraTimeController::AddExtraTime(int seconds) {
  Gameplay::CountdownTimerController::Instance()->AddTime(static_cast<float>(seconds));
}

}  // namespace Pellmar
