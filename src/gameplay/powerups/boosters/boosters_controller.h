#pragma once

#include "core/scene_singleton.h"
#include "gameplay/powerups/boosters/booster_reveal_pop_up.h"

namespace Pellmar {

namespace Gameplay {
class Booster;
}  // namespace Gameplay

/// Fires the selected boosters at the start of a level, each when the reveal reaches it.
class BoostersController : public SceneSingleton<BoostersController> {
  PELLMAR_CLASS(BoostersController, SceneSingleton<BoostersController>)

 public:
  using Animation = BoosterRevealPopUp::BoosterRevealAnimation;

  /// False when there is nothing to reveal.
  bool PlayRevealAnimation();
  bool IsRevealAnimationFinished() const { return reveal_finished_; }
  static bool HasAnyBoosterSelected();
  static Animation GetBoosterRevealAnimation(bool remove_items, bool extra_time);

 private:
  void OnExtraTimeAnimationCompleted();
  void OnRemoveItemsAnimationCompleted();

  Animation currentAnimation = Animation::None;
  Ref<Gameplay::Booster> removeItemsBooster;
  Ref<Gameplay::Booster> extraTimeBooster;
  bool reveal_finished_ = true;
};

}  // namespace Pellmar
