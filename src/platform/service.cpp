/*
 * Holds the actions that drop the services at reset, and delays answers by a frame.
 */
#include "platform/service.h"

#include <utility>
#include <vector>

#include "engine/core/frame.h"
#include "engine/core/routine.h"

namespace Pellmar::Platform {
namespace {

std::vector<void (*)()>& ResetActions() {
  static std::vector<void (*)()> actions;
  return actions;
}

const Engine::FrameHook ResetHook(Engine::Phase::Reset, [] {
  // The list is emptied before the actions run, so one that registers another does not disturb
  // this loop.
  for (const auto action : std::exchange(ResetActions(), {})) action();
});

}  // namespace

void AtReset(void (*action)()) {
  ResetActions().push_back(action);
}

void AnswerLater(Engine::Owner owner, Engine::Action answer) {
  Engine::Routines::Start(Engine::Routines::After(Engine::NextFrame(), std::move(answer)), owner);
}

}  // namespace Pellmar::Platform
