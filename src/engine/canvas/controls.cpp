/*
 * Turns pointer and key events into clicks, flips and values. A press sets `held_`, release, exit
 * or disabling clears it, and `OnUpdate` eases `squash_` after it for `DrawnScale`. A slider sends
 * its presses to `OnDrag` instead, and drags and moves alike end in `SetValue`.
 */
#include "engine/canvas/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"

namespace Pellmar::Engine {

bool Control::IsInteractable() const {
  return Interactable && CanvasState::Of(GetNode()).Interactable;
}

bool Control::Handles(PointerAction action) const {
  using enum PointerAction;
  return action == Down || action == Up || action == Click || action == Exit || action == Select;
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
  held_ = IsInteractable();
}

void Control::OnUpdate() {
  constexpr float SquashSeconds = 0.05F;
  constexpr float RecoverSeconds = 0.12F;
  // The step is a share of the full squash: 0.01 seconds adds 0.2 while held. Unscaled time keeps
  // it moving when the game's clock is slowed.
  squash_ = MoveTowards(squash_, held_ ? 1 : 0, Clock::UnscaledDelta() / (held_ ? SquashSeconds : RecoverSeconds));
}

void Control::OnDisable() {
  held_ = false;
  squash_ = 0;
}

void Button::Click() {
  if (!IsInteractable()) return;
  OnClick();
  Clicked();
}

void Button::OnSubmit() {
  // The button stays selected under a popup that it has opened.
  const Ref<Node> hit = EventSystem::HitAt(ScreenRectOf(GetNode()).Center());
  if (hit && hit->IsWithin(GetNode())) Click();
}

void Toggle::SetOn(bool on, bool notify) {
  if (on == On) return;
  // Flag and marks change before `Changed`, so listeners find the new state.
  On = on;
  ShowState();
  if (notify) Changed(on);
}

void Toggle::Click() {
  if (IsInteractable()) SetOn(!On);
  Button::Click();
}

void Toggle::ShowState() const {
  if (OnMark) OnMark->SetActive(On);
  if (OffMark) OffMark->SetActive(!On);
}

void Slider::SetValue(float value) {
  // `std::clamp` needs ordered bounds; if `Max` is below `Min`, the result is `Min`.
  value = std::clamp(WholeNumbers ? std::round(value) : value, Min, std::max(Min, Max));
  if (value == Value) return;
  Value = value;
  ShowValue();
  Changed(value);
}

bool Slider::Handles(PointerAction action) const {
  return Interactable && (action == PointerAction::Drag || Control::Handles(action));
}

void Slider::OnDrag(const PointerEvent& event) {
  // The handle is anchored within its parent, so the pointer is measured there too.
  Node& track = Handle ? *Handle->Parent() : GetNode();
  const std::optional<Vec2> point = Canvas::RootOf(track)->ScreenToLocal(track, event.Position);
  if (!point || !IsInteractable()) return;
  const Rect area = track.Box().LocalRect();
  // On a track from -200 to 200, a point at 100 gives 0.75, or 0.25 from the right.
  const float along = InverseLerp(area.X, area.Max().x, point->x);
  SetValue(Lerp(Min, Max, FromRight() ? 1 - along : along));
}

void Slider::OnMove(int direction) {
  constexpr float StepsPerRange = 10;
  if (IsInteractable())
    SetValue(Value + static_cast<float>(direction) * (WholeNumbers ? 1 : (Max - Min) / StepsPerRange));
}

void Slider::ShowValue() const {
  const float fraction = InverseLerp(Min, Max, Value);
  if (Fill) {
    // Must come before `FromRight` below, which reads it.
    if (Fill->Fill == ImageFill::None) Fill->Fill = ImageFill::Horizontal;
    Fill->FillAmount = fraction;
  }
  if (Handle) {
    const float place = FromRight() ? 1 - fraction : fraction;
    UiBox& box = Handle->Box();
    box.SetAnchors({place, box.AnchorMin().y}, {place, box.AnchorMax().y});
  }
}

bool Slider::FromRight() const {
  return Fill && Fill->Fill == ImageFill::Horizontal && Fill->FillReversed;
}

PELLMAR_REGISTER(Control)
PELLMAR_REGISTER(Button)
PELLMAR_REGISTER(Toggle)
PELLMAR_REGISTER(Slider)

}  // namespace Pellmar::Engine
