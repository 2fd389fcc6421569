/*
 * Starts routines on one shared player, so that they do not depend on the node of whoever asked.
 * The delayed calls differ only in the wait they build; each passes it with its action through one
 * helper, which joins the two into a routine and returns the handle that can stop it.
 */
#include "core/coroutine_manager.h"

namespace CorvaneGames::Utils::Behaviours {
namespace {

RoutineHandle WaitFor(Wait wait, Action action, Owner owner) {
  // An empty action becomes one that does nothing, so the routine has something to call when the
  // wait ends.
  if (!action) action = [] {};
  return CoroutineManager::StartCoroutine(Routines::After(std::move(wait), std::move(action)), owner);
}

}  // namespace

PELLMAR_REGISTER(CoroutinePlayer)

RoutineHandle CoroutineManager::StartCoroutine(Routine routine, Owner owner) {
  return Routines::Start(std::move(routine), CoroutinePlayer::Instance(), owner);
}

void CoroutineManager::StopCoroutine(const RoutineHandle& handle) {
  handle.Stop();
}

RoutineHandle DelayedCallsManager::WaitForSeconds(Action action, float seconds, Owner owner) {
  return WaitFor(Seconds(seconds), std::move(action), owner);
}

RoutineHandle DelayedCallsManager::WaitForEndOfFrame(Action action, Owner owner) {
  return WaitFor(EndOfFrame(), std::move(action), owner);
}

RoutineHandle DelayedCallsManager::WaitForNextFrame(Action action, Owner owner) {
  return WaitFor(NextFrame(), std::move(action), owner);
}

RoutineHandle DelayedCallsManager::WaitUntil(std::function<bool()> condition, Action action, Owner owner) {
  return WaitFor(Until(condition), std::move(action), owner);
}

}  // namespace CorvaneGames::Utils::Behaviours
