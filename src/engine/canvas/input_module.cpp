/*
 * Once in a frame the current module works through the touches, then the wheel and the keys. A
 * touch is matched by its id to a remembered finger, which goes through `Press` when new, `Hover`
 * and `Drag` while it is down, and `Release` at the end. Hits and handlers come from
 * `EventSystem`, which also holds the selection that all modules share; fingers and the click
 * count belong to one module.
 */
#include "engine/canvas/input_module.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/core/app.h"
#include "engine/core/frame.h"
#include "engine/core/input.h"

namespace Pellmar::Engine {
namespace {

using EventSystem::FindHandler;
using EventSystem::Send;
using enum PointerAction;

// In the order of enabling. The pointers are not owned, so `OnDisable` has to take out what
// `OnEnable` put in.
std::vector<InputModule*> Modules;

const FrameHook PointerHook(Phase::Pointers, [] { InputModule::Current().Process(); });

}  // namespace

InputModule& InputModule::Current() {
  static InputModule built_in;
  return Modules.empty() ? built_in : *Modules.back();
}

void InputModule::OnEnable() {
  Modules.push_back(this);
}

void InputModule::OnDisable() {
  std::erase(Modules, this);
  // Nodes under this module's fingers get their `Exit`, and the selection is cleared.
  ForgetFingers();
}

bool InputModule::Admits(const Ref<Node>& hit) const {
  const Canvas* canvas = hit ? Canvas::RootOf(*hit) : nullptr;
  return (canvas != nullptr && canvas->IgnoresRestriction) || Accepts(hit);
}

void InputModule::Process() {
  for (const Touch& touch : Input::Touches()) {
    // In the background a cancelled touch still goes through, so that its finger does not stay
    // pressed.
    if (!App::IsInBackground() || touch.Phase == TouchPhase::Canceled) ProcessTouch(touch);
  }
  if (App::IsInBackground()) return;
  ProcessWheel();
  ProcessKeys();
}

void InputModule::ProcessTouch(const Touch& touch) {
  // Handlers may switch this module off, so the finger is out of the list while they run.
  const auto known = std::ranges::find(fingers_, touch.Id, &Finger::Id);
  // A touch that begins under a known id is a new press, and the old finger is dropped.
  const bool is_new = known == fingers_.end() || touch.Phase == TouchPhase::Began;
  Finger finger = is_new ? Finger() : *known;
  if (known != fingers_.end()) fingers_.erase(known);

  finger.Id = touch.Id;
  finger.Delta = is_new ? Vec2(0) : touch.Position - finger.Position;
  finger.Position = touch.Position;
  finger.Canceled = touch.Phase == TouchPhase::Canceled;
  finger.Hit = EventSystem::HitAt(touch.Position);
  if (is_new && (finger.Canceled || !Admits(finger.Hit))) return ForgetFingers();
  if (is_new) Press(finger);
  // A touch that began and ended within one frame gets both its press and its release here.
  if (touch.IsOver()) return Release(finger);
  Hover(finger, finger.Hit);
  Drag(finger);
  fingers_.push_back(std::move(finger));
}

void InputModule::Press(Finger& finger) {
  finger.PressPosition = finger.Position;
  // The selection changes before `Down` is sent. A press where nothing can be selected clears it.
  EventSystem::Select(FindHandler(finger.Hit, Select));
  Hover(finger, finger.Hit);
  finger.Pressed = FindHandler(finger.Hit, Down);
  // A node that handles clicks but not `Down` is still remembered, as `Release` needs it for the
  // click.
  if (!finger.Pressed) finger.Pressed = FindHandler(finger.Hit, Click);
  // Spelled out because inside this class the bare name is the method `Drag`.
  finger.Dragged = FindHandler(finger.Hit, PointerAction::Drag);

  // Measured from the previous press, not the first: presses on one node at 0, 0.2 and 0.4 seconds
  // count 1, 2 and 3.
  const bool repeated = finger.Pressed == last_pressed_ && Clock::UnscaledTime() - last_press_time_ < MultiClickSeconds;
  finger.ClickCount = click_count_ = repeated ? click_count_ + 1 : 1;
  last_pressed_ = finger.Pressed;
  last_press_time_ = Clock::UnscaledTime();
  Send(finger.Pressed, Down, finger);
}

void InputModule::Release(Finger& finger) {
  Send(finger.Pressed, Up, finger);
  // A click needs the finger to lift over the same handler that it pressed.
  if (finger.Pressed && !finger.Canceled && FindHandler(finger.Hit, Click) == finger.Pressed) {
    Send(finger.Pressed, Click, finger);
  } else if (finger.Dragging) {
    Send(FindHandler(finger.Hit, Drop), Drop, finger);
  }
  // Sent after `Drop`, so the target hears of the drop before the dragged node hears of the end.
  if (finger.Dragging) Send(finger.Dragged, EndDrag, finger);
  Hover(finger, nullptr);
}

void InputModule::Drag(Finger& finger) {
  if (!finger.Dragged || finger.Delta == Vec2(0)) return;
  if (!finger.Dragging) {
    // The straight distance from the press counts, so slow moves add up: 6 pixels and 6 more the
    // same way start a drag at 12. That frame sends both `BeginDrag` and `Drag`.
    if (glm::distance(finger.Position, finger.PressPosition) < DragThreshold) return;
    finger.Dragging = true;
    Send(finger.Dragged, BeginDrag, finger);
    // A button inside a list lets go once the list moves.
    if (finger.Pressed != finger.Dragged) Send(std::exchange(finger.Pressed, nullptr), Up, finger);
  }
  Send(finger.Dragged, PointerAction::Drag, finger);
}

void InputModule::Hover(Finger& finger, const Ref<Node>& hit) {
  std::vector<Ref<Node>> over;
  for (Ref<Node> node = hit; node; node = node->Parent()) over.push_back(node);
  // Parents count as hovered too. A move from one child to its sibling sends `Exit` and `Enter` to
  // those two, and nothing to the parent they share.
  const std::vector<Ref<Node>> before = std::exchange(finger.Hovered, over);
  for (const Ref<Node>& node : before) {
    if (std::ranges::count(over, node) == 0) Send(node, Exit, finger);
  }
  for (const Ref<Node>& node : over) {
    if (std::ranges::count(before, node) == 0) Send(node, Enter, finger);
  }
}

void InputModule::ForgetFingers() {
  // The list is emptied before any handler runs.
  for (Finger& finger : std::exchange(fingers_, {})) Hover(finger, nullptr);
  EventSystem::Select(nullptr);
}

void InputModule::ProcessWheel() const {
  if (Input::ScrollDelta() == Vec2(0)) return;
  PointerEvent wheel;
  wheel.Position = Input::PointerPosition();
  wheel.ScrollDelta = Input::ScrollDelta();
  wheel.Hit = EventSystem::HitAt(wheel.Position);
  if (Admits(wheel.Hit)) Send(FindHandler(wheel.Hit, Scroll), Scroll, wheel);
}

void InputModule::ProcessKeys() const {
  using EventSystem::TellSelected;
  if (!EventSystem::Selected() || !Admits(EventSystem::Selected())) return;
  if (Input::WasPressed(Key::Left)) TellSelected([](PointerHandler& handler) { handler.OnMove(-1); });
  if (Input::WasPressed(Key::Right)) TellSelected([](PointerHandler& handler) { handler.OnMove(1); });
  // The selected node is looked up anew for each key, so if a move changes the selection, a submit
  // in the same frame goes to the new node.
  if (Input::WasPressed(Key::Enter)) TellSelected(&PointerHandler::OnSubmit);
  if (Input::WasPressed(Key::Back)) TellSelected(&PointerHandler::OnCancel);
}

PELLMAR_REGISTER(InputModule)

}  // namespace Pellmar::Engine
