/*
 * Filters presses by a whitelist that `RestrictInput` fills and `Accepts` consults.
 */
#include "ui/input/cv_input_module.h"

#include <algorithm>

#include "engine/canvas/event_system.h"

namespace CorvaneGames::EventSystems {

void CvInputModule::RestrictInput(const std::vector<Ref<Node>>& targets) {
  for (const Ref<Node>& target : targets) {
    // Nulls and duplicates are skipped, so a list of nulls alone restricts nothing.
    if (target && !Lists(target)) acceptInputTargets.push_back(target);
  }
}

bool CvInputModule::Accepts(const Ref<Node>& hit) const {
  // The handler lookup admits a hit on a child, such as a button's label, when the button is
  // listed.
  return !IsRestricted() || Lists(hit) || Lists(EventSystem::FindHandler(hit, PointerAction::Click));
}

bool CvInputModule::Lists(const Ref<Node>& node) const {
  return node && std::ranges::count(acceptInputTargets, node) > 0;
}

PELLMAR_REGISTER(CvInputModule)

}  // namespace CorvaneGames::EventSystems
