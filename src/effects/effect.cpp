/*
 * Plays an effect by activating it and, unless it loops, finishing it after `EffectTime` seconds.
 */
#include "effects/effect.h"

#include "core/coroutine_manager.h"

namespace CorvaneGames::VFX {

PELLMAR_REGISTER(Effect)
PELLMAR_REGISTER(MergeEffect)
PELLMAR_REGISTER(EffectParent)

void Effect::StartEffect(float time) {
  if (time != 0) EffectTime = time;
  SetActive(true);
  if (Looping) return;
  // A restart drops the earlier timer, which would otherwise end the new run too soon.
  WaitForFinish.Stop();
  WaitForFinish = DelayedCallsManager::WaitForSeconds([this] { Finished(); }, EffectTime, this);
}

void Effect::Finished() {
  OnFinished.Raise();
  SetActive(false);
}

}  // namespace CorvaneGames::VFX
