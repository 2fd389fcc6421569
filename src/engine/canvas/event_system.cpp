/*
 * Finds the nodes under a screen point and calls pointer handlers on a node. A search walks the
 * canvases from front to back and each tree from its last child to its first, so that the
 * frontmost hit comes first. Delivery is a separate step: `FindHandler` climbs from a hit to a
 * node that handles the action, and `Send` calls the handlers of exactly that node. The selected
 * node is the only state kept between calls.
 */
#include "engine/canvas/event_system.h"

#include <algorithm>
#include <ranges>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/input_module.h"
#include "engine/core/input.h"
#include "engine/core/scenes.h"

namespace Pellmar::Engine {

PELLMAR_REGISTER(PointerHandler)

namespace EventSystem {
namespace {

Ref<Node> SelectedNode;

// One search, run once. `Wanted` stops the search from entering further nodes but does not cap
// `Hits`: the ancestors of a hit are already being visited and still add themselves behind it.
struct HitSearch {
  Vec2 Point;
  std::size_t Wanted;
  std::vector<Ref<Node>> Hits;

  void Run() {
    for (const Canvas* canvas : Canvas::FrontToBack()) {
      Visit(*canvas, canvas->GetNode(), CanvasState::Of(canvas->GetNode()));
    }
  }

  void Visit(const Canvas& canvas, Node& node, const CanvasState& state) {
    if (!state.Drawn || !state.TakesInput || Hits.size() >= Wanted) return;
    // Outside a running mask the whole subtree is out of reach, and no handler's padding extends
    // the mask's own box.
    if (RunningOn<Mask>(node) != nullptr && !Covers(canvas, node, 0)) return;
    // Children lie in front of their parent and later siblings in front of earlier ones, so the
    // node itself is tested last.
    for (const auto& child : node.ChildList() | std::views::reverse) {
      if (!child->IsActiveSelf()) continue;
      const Canvas* nested = RunningOn<Canvas>(*child);
      if (nested == nullptr || !nested->OverrideSorting) Visit(canvas, *child, state.Entering(*child));
    }
    if (const std::optional<float> reach = ReachOf(node); reach && Covers(canvas, node, *reach))
      Hits.emplace_back(node);
  }

  bool Covers(const Canvas& canvas, Node& node, float padding) const {
    const std::optional<Vec2> local = canvas.ScreenToLocal(node, Point);
    const Rect area = node.Box().LocalRect();
    return local && Rect::Between(area.Min() - padding, area.Max() + padding).Contains(*local);
  }
};

std::vector<Ref<PointerHandler>> HandlersOn(const Ref<Node>& node, PointerAction action) {
  if (!node) return {};
  std::vector<Ref<PointerHandler>> handlers = node->GetAll<PointerHandler>();
  std::erase_if(handlers,
                [&](const auto& handler) { return !handler->IsActiveAndEnabled() || !handler->Handles(action); });
  return handlers;
}

void Tell(const Ref<Node>& node, PointerAction action, const std::function<void(PointerHandler&)>& tell) {
  for (const Ref<PointerHandler>& handler : HandlersOn(node, action)) {
    // Asked again just before the call, since a handler told earlier may have switched this one
    // off or destroyed it.
    if (handler && handler->IsActiveAndEnabled()) Guarded([&] { tell(*handler); });
  }
}

/// The centre of a control, or else a point of it that nothing covers.
std::optional<Vec2> TapPointOf(Node& control) {
  constexpr std::array Fractions = {0.5F, 0.25F, 0.75F, 0.05F, 0.95F};
  const Rect area = ScreenRectOf(control);
  // For a control of 200 by 100 at the origin this tries (100, 50), (50, 50), (150, 50), (10, 50)
  // and (190, 50), then the same columns at a height of 25, and so on: 25 points at most.
  for (const float y : Fractions) {
    for (const float x : Fractions) {
      Vec2 point = area.Min() + area.Size() * Vec2(x, y);
      if (!Rect::Between(Vec2(0), Screen::Size()).Contains(point)) continue;
      const Ref<Node> hit = HitAt(point);
      // The hit may be a child, such as a label, so what counts is whether a press there would
      // climb to this control.
      if (FindHandler(hit, PointerAction::Down).Get() == &control && InputModule::Current().Admits(hit)) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<float> ReachOf(const Node& node) {
  std::optional<float> reach;
  for (const auto& component : node.ComponentList()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (const auto* handler = dynamic_cast<const PointerHandler*>(component.get())) {
      // The widest padding wins and a negative one counts as 0: paddings of 4 and 12 give 12.
      reach = std::max(reach.value_or(0), handler->HitPadding);
    } else if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && graphic->TakesInput) {
      reach = reach.value_or(0);
    }
  }
  return reach;
}

std::vector<Ref<Node>> Raycast(Vec2 screen) {
  HitSearch search{screen, SIZE_MAX, {}};
  search.Run();
  return search.Hits;
}

Ref<Node> HitAt(Vec2 screen) {
  HitSearch search{screen, 1, {}};
  search.Run();
  return search.Hits.empty() ? nullptr : search.Hits.front();
}

Ref<Node> FindHandler(Ref<Node> node, PointerAction action) {
  while (node && HandlersOn(node, action).empty()) node = node->Parent();
  return node;
}

void Send(const Ref<Node>& node, PointerAction action, const PointerEvent& event) {
  using Handler = PointerHandler;
  // In the order of `PointerAction`.
  constexpr std::array Methods = {&Handler::OnPointerDown,  &Handler::OnPointerUp,   &Handler::OnPointerClick,
                                  &Handler::OnPointerEnter, &Handler::OnPointerExit, &Handler::OnBeginDrag,
                                  &Handler::OnDrag,         &Handler::OnEndDrag,     &Handler::OnDrop,
                                  &Handler::OnScroll};
  // The action's number is the index, so a new action needs the same place in both lists. `Select`
  // has no entry; it goes through `TellSelected`.
  Tell(node, action, [&](Handler& handler) { (handler.*Methods.at(static_cast<std::size_t>(action)))(event); });
}

Ref<Node> Selected() {
  return SelectedNode;
}

void Select(const Ref<Node>& node) {
  if (node == SelectedNode) return;
  // The selection has already changed when `OnDeselect` runs, so a handler that asks for
  // `Selected` sees the new node.
  Tell(std::exchange(SelectedNode, node), PointerAction::Select, &PointerHandler::OnDeselect);
  TellSelected(&PointerHandler::OnSelect);
}

void TellSelected(const std::function<void(PointerHandler&)>& tell) {
  Tell(SelectedNode, PointerAction::Select, tell);
}

std::vector<ReachableControl> ReachableControls() {
  std::vector<ReachableControl> controls;
  for (const Ref<PointerHandler>& handler : Scenes::FindAll<PointerHandler>()) {
    Node& node = handler->GetNode();
    const auto handlers = HandlersOn(node, PointerAction::Down);
    // A node with several handlers is listed once, for the first of them.
    if (handlers.empty() || handlers.front() != handler || !CanvasState::Of(node).TakesInput || !IsOnScreen(node))
      continue;
    if (!std::ranges::all_of(handlers, [](const auto& each) { return each->IsInteractable(); })) continue;
    if (const std::optional<Vec2> point = TapPointOf(node)) controls.push_back({node, *point});
  }
  return controls;
}

}  // namespace EventSystem
}  // namespace Pellmar::Engine
