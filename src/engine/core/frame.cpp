/*
 * Keeps a list of plain functions for each phase and runs the phases in order, guarding each call
 * so that a fault in one hook does not stop the next.
 */
#include "engine/core/frame.h"

#include <array>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace Pellmar::Engine {
namespace {

std::vector<void (*)()>& HooksOf(Phase phase) {
  // Local to the function because hooks attach from static objects, perhaps before an array at
  // namespace scope would be constructed. Reset comes last, so its number plus one makes 20 lists,
  // one for each phase.
  static std::array<std::vector<void (*)()>, static_cast<int>(Phase::Reset) + 1> hooks;
  return hooks.at(static_cast<int>(phase));
}

void RunPhases(Phase first, Phase last) {
  for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase)
    RunPhase(static_cast<Phase>(phase));
}

}  // namespace

FrameHook::FrameHook(Phase phase, void (*step)()) {
  HooksOf(phase).push_back(step);
}

void RunPhase(Phase phase) {
  for (const auto step : HooksOf(phase)) Guarded(step);
}

void RunFrame(double real_seconds) {
  Clock::Advance(real_seconds);
  RunPhases(Phase::Input, Phase::Start);
  while (Clock::TakePhysicsStep()) RunPhases(Phase::BeforePhysics, Phase::AfterPhysics);
  RunPhases(Phase::Interpolation, Phase::SceneLoad);
}

}  // namespace Pellmar::Engine
