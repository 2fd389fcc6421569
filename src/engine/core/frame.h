#pragma once

namespace Pellmar::Engine {

/// The steps of a frame, in order.
enum class Phase {
  Input,          ///< Queued touches and keys become the frame's input.
  Pointers,       ///< The canvas's event system.
  Services,       ///< Network and other outside answers.
  Start,          ///< `OnStart`.
  BeforePhysics,  ///< `OnPhysicsStep`. This and the next two run once for each due physics step.
  Physics,        ///< The rigid bodies move.
  AfterPhysics,   ///< Contact notices; routines that wait for a physics step.
  Interpolation,  ///< Nodes take their bodies' poses.
  Update,         ///< `OnUpdate`.
  Routines,       ///< Routines that are due.
  Tweens,         ///< Running tweens.
  Animation,      ///< Animators and their events.
  LateUpdate,     ///< `OnLateUpdate`.
  Layout,         ///< Canvases and layout groups.
  Particles,      ///< Particles and their notices.
  Audio,          ///< Fades and finished sounds.
  EndOfFrame,     ///< Routines that wait for it.
  Destruction,    ///< Destroyed nodes go.
  SceneLoad,      ///< A due scene takes the place of the current one.
  Reset,          ///< Not of a frame: after a quit, when every node is gone, systems drop what they hold.
};

/// Attaches a system to a phase for the whole run: `const FrameHook Hook(Phase::Tweens, &UpdateTweens);`
struct FrameHook {
  FrameHook(Phase phase, void (*step)());
};

void RunPhase(Phase phase);
/// Runs one frame that took `real_seconds`. Drawing is no part of it.
void RunFrame(double real_seconds);

}  // namespace Pellmar::Engine
