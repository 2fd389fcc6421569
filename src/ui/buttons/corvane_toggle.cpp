/*
 * Keeps a toggle's state, its animator and its group in step. A change goes through `Store`, which
 * saves the state and calls `StateChanged`; a toggle that goes on tells its group, which switches
 * the others off by the same path. Toggles join their group when enabled and leave it when
 * disabled.
 */
#include "ui/buttons/corvane_toggle.h"

#include <algorithm>
#include <stdexcept>

namespace CorvaneGames::UI {

void CorvaneToggleButton::SetToggleGroup(const Ref<CorvaneToggleGroup>& group) {
  _ToggleGroup = group;
  if (group) group->RegisterToggle(this);
}

void CorvaneToggleButton::OnButtonClick() {
  Base::OnButtonClick();
  SetState(!State());
}

void CorvaneToggleButton::Store(bool state, bool notify) {
  // Saved before the callbacks, so that a group asked for its active toggles meanwhile already
  // sees the new state.
  _State = state;
  StateChanged(state, notify);
  // Reads the field and not the parameter, since a subscriber may have set the state again during
  // the call above.
  SetAnimatorFlag("On", _State);
}

void CorvaneToggleButton::StateChanged(bool state, bool notify) {
  // The group comes first, so the other toggles are off by the time this one's subscribers hear
  // that it is on.
  if (_ToggleGroup && state) _ToggleGroup->NotifyToggleOn(this, notify);
  if (notify) OnStateChanged(state);
}

void FlagToggleButton::StateChanged(bool state, bool notify) {
  Base::StateChanged(state, notify);
  if (Target) Target->SetBool(Flag, state);
}

void CorvaneToggleButton::OnEnable() {
  // Registration has to precede the next line: a toggle that is on notifies its group there, and
  // the group throws for one it does not hold.
  SetToggleGroup(_ToggleGroup);
  SetToggleState(State());
}

void CorvaneToggleButton::OnDisable() {
  if (_ToggleGroup) _ToggleGroup->UnregisterToggle(this);
}

void CorvaneToggleGroup::RegisterToggle(const Ref<CorvaneToggleButton>& toggle) {
  if (std::ranges::count(toggles_, toggle) == 0) toggles_.push_back(toggle);
}

void CorvaneToggleGroup::NotifyToggleOn(const Ref<CorvaneToggleButton>& toggle, bool send_callback) {
  OnToggle(toggle);
  if (!toggle || std::ranges::count(toggles_, toggle) == 0) {
    throw std::invalid_argument(fmt::format("Toggle {0} is not part of ToggleGroup {1}",
                                            toggle ? toggle->GetNode().Name() : "", GetNode().Name()));
  }
  SwitchOffAllBut(toggle, send_callback);
}

std::vector<Ref<CorvaneToggleButton>> CorvaneToggleGroup::ActiveToggles() const {
  std::vector<Ref<CorvaneToggleButton>> active = toggles_;
  std::erase_if(active, [](const auto& toggle) { return !toggle || !toggle->State(); });
  return active;
}

Ref<CorvaneToggleButton> CorvaneToggleGroup::GetFirstActiveToggle() const {
  const auto active = ActiveToggles();
  return active.empty() ? nullptr : active.front();
}

void CorvaneToggleGroup::EnsureValidState() {
  if (!AllowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
    const Ref<CorvaneToggleButton> first = toggles_.front();
    first->SetState(true);
    NotifyToggleOn(first);
  }
  const auto active = ActiveToggles();
  // The earliest registered stays on: with on, off, on, the third toggle is switched off.
  for (std::size_t i = 1; i < active.size(); ++i) active[i]->SetState(false);
}

void CorvaneToggleGroup::SwitchOffAllBut(const Ref<CorvaneToggleButton>& kept, bool send_callback) {
  // Walks a copy, because a callback may enable or disable toggles and so change `toggles_`.
  for (const Ref<CorvaneToggleButton>& toggle : std::vector(toggles_)) {
    // A null `kept` equals no live toggle, so all go off. Those already off are stored again, and
    // with `send_callback` their subscribers are called too.
    if (!toggle || toggle == kept) continue;
    send_callback ? toggle->SetState(false) : toggle->SetIsOnWithoutNotify(false);
  }
}

PELLMAR_REGISTER(CorvaneToggleButton)
PELLMAR_REGISTER(CorvaneToggleGroup)
PELLMAR_REGISTER(FlagToggleButton)

}  // namespace CorvaneGames::UI
