#pragma once

#include "core/scene_singleton.h"
#include "gameplay/items/item.h"

namespace Pellmar::Gameplay {

class PowerUpExtraTime;
class PowerUpRemoveItems;

/// Blows up the largest groups of items that no goal card asks for.
class PowerUpRemoveItemsController : public SceneSingleton<PowerUpRemoveItemsController> {
  PELLMAR_CLASS(PowerUpRemoveItemsController, SceneSingleton<PowerUpRemoveItemsController>)

 public:
  Event<> OnFinished;

  /// The first that is selected, in a popup that may have closed since; empty when there is none.
  static Ref<PowerUpRemoveItems> SelectedBooster();
  /// Takes one whole group for every three of `items_to_delete`, at once; the combo rewards follow after `delay`.
  void RemoveExtraItems(float delay, float items_to_delete, Vec3 center);

 private:
  ItemList TakeExtraItems(int group_count) const;
  Routine Reward(float delay, int destroyed);

  float DelayBetweenItems = 0.2F;

  PELLMAR_FIELDS(DelayBetweenItems)
};

}  // namespace Pellmar::Gameplay

namespace Pellmar {

class PowerUpExtraTimeController : public SceneSingleton<PowerUpExtraTimeController> {
  PELLMAR_CLASS(PowerUpExtraTimeController, SceneSingleton<PowerUpExtraTimeController>)

 public:
  static Ref<Gameplay::PowerUpExtraTime> SelectedBooster();
  static void AddExtraTime(int seconds);
};

}  // namespace Pellmar
