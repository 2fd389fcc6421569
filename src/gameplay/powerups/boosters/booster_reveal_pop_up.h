#pragma once

#include "ui/popups/pop_up.h"

namespace Pellmar {

/// Flies the selected boosters in at the start of a level. Its animation says when each strikes, and then closes it.
class BoosterRevealPopUp : public PopUp {
  PELLMAR_CLASS(BoosterRevealPopUp, PopUp)

 public:
  /// Each is the name of a trigger.
  PELLMAR_NESTED_ENUM(BoosterRevealAnimation, RemoveItem, ExtraTime, Both, None)

  /// With a world position.
  Event<Vec3> OnRemoveItemComplete;
  Event<> OnAddExtraTimeComplete;

  /// Opens the popup and plays; empty when it cannot be opened.
  static Ref<BoosterRevealPopUp> Show(BoosterRevealAnimation animation);
  void Play(BoosterRevealAnimation animation);
  /// Above the heap, behind the booster's icon.
  Vec3 GetRemoveItemsPosition() const;

  void RemoveItemAnimationStarted();
  void RemoveItemComplete() { OnRemoveItemComplete.Raise(IconPosition()); }
  void AddExtraTimeComplete() { OnAddExtraTimeComplete.Raise(); }
  /// Closing it early would leave the level waiting for its boosters.
  void OnSystemBackHandler() override {}

 private:
  Vec3 IconPosition() const;

  BoosterRevealAnimation RevealAnimation = BoosterRevealAnimation::None;

  PELLMAR_OPERATIONS(RemoveItemAnimationStarted, RemoveItemComplete, AddExtraTimeComplete)
};

}  // namespace Pellmar
