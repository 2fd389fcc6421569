#pragma once

#include "ui/buttons/corvane_button.h"

namespace CorvaneGames::UI {

class CorvaneToggleGroup;

/// An on/off button; its animator's "On" follows the state. The state is announced again whenever it is enabled.
class CorvaneToggleButton : public CorvaneButton {
  PELLMAR_CLASS(CorvaneToggleButton, CorvaneButton)

 public:
  Event<bool> OnStateChanged;

  Ref<CorvaneToggleGroup> ToggleGroup() const { return _ToggleGroup; }
  void SetToggleGroup(const Ref<CorvaneToggleGroup>& group);
  virtual bool State() const { return _State; }
  virtual void SetState(bool state) { SetToggleState(state); }
  void SetToggleState(bool state) { Store(state, true); }
  void SetIsOnWithoutNotify(bool state) { Store(state, false); }

  void OnButtonClick() override;

 protected:
  virtual void StateChanged(bool state, bool notify);
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Store(bool state, bool notify);

  Ref<CorvaneToggleGroup> _ToggleGroup;
  bool _State = false;

  PELLMAR_FIELDS(_ToggleGroup, _State)
};

/// A toggle that also sets a flag of another animator, as the button beside a strip that folds away.
class FlagToggleButton : public CorvaneToggleButton {
  PELLMAR_CLASS(FlagToggleButton, CorvaneToggleButton)

 protected:
  void StateChanged(bool state, bool notify) override;

 private:
  Ref<Engine::Animator> Target;
  std::string Flag = "On";

  PELLMAR_FIELDS(Target, Flag)
};

/// Keeps at most one of its toggles on.
class CorvaneToggleGroup : public Component {
  PELLMAR_CLASS(CorvaneToggleGroup, Component)

 public:
  /// Without it the group switches its first toggle on when it starts with none. A click can always switch one off.
  bool AllowSwitchOff = false;
  Event<Ref<CorvaneToggleButton>> OnToggle;

  void RegisterToggle(const Ref<CorvaneToggleButton>& toggle);
  void UnregisterToggle(const Ref<CorvaneToggleButton>& toggle) { std::erase(toggles_, toggle); }
  /// Throws `std::invalid_argument` for a toggle that is not registered.
  void NotifyToggleOn(const Ref<CorvaneToggleButton>& toggle, bool send_callback = true);

  bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
  /// In registration order.
  std::vector<Ref<CorvaneToggleButton>> ActiveToggles() const;
  Ref<CorvaneToggleButton> GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool send_callback = true) { SwitchOffAllBut(nullptr, send_callback); }
  void EnsureValidState();

  PELLMAR_FIELDS(AllowSwitchOff)

 protected:
  void OnEnable() override { EnsureValidState(); }
  void OnStart() override { EnsureValidState(); }

 private:
  void SwitchOffAllBut(const Ref<CorvaneToggleButton>& kept, bool send_callback);

  std::vector<Ref<CorvaneToggleButton>> toggles_;
};

}  // namespace CorvaneGames::UI
