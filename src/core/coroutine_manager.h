#pragma once

#include "core/scene_singleton.h"

namespace CorvaneGames::Utils::Behaviours {

/// The host of the routines that belong to no component. It lives to the end of the run.
class CoroutinePlayer : public SceneSingleton<CoroutinePlayer> {
  PELLMAR_CLASS(CoroutinePlayer, SceneSingleton<CoroutinePlayer>)

 public:
  RoutineHandle Play(Routine routine) { return StartRoutine(std::move(routine)); }
  static void Stop(const RoutineHandle& handle) { handle.Stop(); }
};

namespace CoroutineManager {

/// Runs a routine whatever becomes of the caller's node. A routine that uses a component passes it as `owner`, and
/// then ends when that component is destroyed.
RoutineHandle StartCoroutine(Routine routine, Owner owner = {});
void StopCoroutine(const RoutineHandle& handle);

}  // namespace CoroutineManager

/// Calls that are made later, even if the caller's node is deactivated meanwhile. An action that captures `this` passes
/// it as `owner` too, and is then dropped when the component is destroyed. Stopping the handle cancels the call.
namespace DelayedCallsManager {

/// Game time.
RoutineHandle WaitForSeconds(Action action, float seconds, Owner owner = {});
RoutineHandle WaitForEndOfFrame(Action action, Owner owner = {});
RoutineHandle WaitForNextFrame(Action action, Owner owner = {});
/// The condition is first tested on the next frame.
RoutineHandle WaitUntil(std::function<bool()> condition, Action action, Owner owner = {});

}  // namespace DelayedCallsManager
}  // namespace CorvaneGames::Utils::Behaviours
