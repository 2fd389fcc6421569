#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/pointer.h"

/// Finds what lies under a pointer and delivers its actions. The running `InputModule` decides which to send.
namespace Pellmar::Engine::EventSystem {

/// How far beyond its box, in its own space, a node is hit; nothing when it takes no input.
std::optional<float> ReachOf(const Node& node);

/// The nodes that take input at a screen point, front to back.
std::vector<Ref<Node>> Raycast(Vec2 screen);
/// The frontmost of them; empty when the point is not over the UI.
Ref<Node> HitAt(Vec2 screen);

/// The nearest node, from `node` upward, that handles an action.
Ref<Node> FindHandler(Ref<Node> node, PointerAction action);
/// To the handlers on that very node, if it is not empty.
void Send(const Ref<Node>& node, PointerAction action, const PointerEvent& event);

Ref<Node> Selected();
void Select(const Ref<Node>& node);
/// Calls `tell` with each handler of the selected node.
void TellSelected(const std::function<void(PointerHandler&)>& tell);

struct ReachableControl {
  Ref<Node> Target;
  /// A screen point at which a tap reaches it.
  Vec2 Point;
};
/// The controls that would react to a tap now, in tree order: uncovered, interactable and not refused by the module.
std::vector<ReachableControl> ReachableControls();

}  // namespace Pellmar::Engine::EventSystem
