#include "ui/input/cv_event_handler.h"

#include <algorithm>

#include "engine/canvas/event_system.h"

namespace CorvaneGames::UI {

void CvEventHandler::TryToPropagate(PointerAction action, const PointerEvent& event) const {
  // Two handlers that both pass events through would otherwise hand one back and forth for ever.
  static std::vector<const Node*> passed;
  if (!Passthrough) return;
  passed.push_back(&GetNode());
  const std::vector<Ref<Node>> hits = EventSystem::Raycast(event.Position);
  for (std::size_t i = 1; i < hits.size(); ++i) {
    const Ref<Node> behind = EventSystem::FindHandler(hits[i], action);
    if (!behind || std::ranges::count(passed, behind.Get()) > 0) continue;
    EventSystem::Send(behind, action, event);
    break;
  }
  passed.pop_back();
}

PELLMAR_REGISTER(CvEventHandler)

}  // namespace CorvaneGames::UI
