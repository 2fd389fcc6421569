#pragma once

#include "config/abstract_config.h"
#include "gameplay/items/item.h"
#include "save/settings_controller.h"

namespace Pellmar {

struct HintsConfigs : AbstractConfig {
  PELLMAR_CLASS(HintsConfigs, AbstractConfig)

  /// Seconds without a move before a hint, and from its start to its end.
  float IdleTime = 0;
  float HintTime = 0;
  int HighlightCount = 0;

  PELLMAR_FIELDS(IdleTime, HintTime, HighlightCount)
};

namespace Gameplay::Hints {

/// Points out a group of equal items when the player has been idle for a while.
class HintsController : public SceneSingleton<HintsController> {
  PELLMAR_CLASS(HintsController, SceneSingleton<HintsController>)

 private:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

  void RestartIdleWait();
  void StopHinting();
  void OnSettingChanged(Setting setting);
  Routine WaitIdle();
  Routine WaitHinted(ItemList items);
  static Routine Highlight(ItemList items, bool on);

  RoutineHandle IdleCoroutine;
  ItemList HintedItems;
};

}  // namespace Gameplay::Hints
}  // namespace Pellmar
