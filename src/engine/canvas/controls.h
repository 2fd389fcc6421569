#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/pointer.h"

namespace Pellmar::Engine {

/// What buttons, toggles and sliders share: they can be switched off, and they squash while held.
class Control : public PointerHandler {
  PELLMAR_CLASS(Control, PointerHandler)

 public:
  bool Interactable = true;
  /// Only the picture shrinks, so the node's scale is free for animations.
  float PressedScale = 0.92F;

  /// Its own flag and those of the groups above.
  bool IsInteractable() const override;
  float DrawnScale() const { return Lerp(1.0F, PressedScale, squash_); }

  bool Handles(PointerAction action) const override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& /*event*/) override { held_ = false; }
  void OnPointerExit(const PointerEvent& /*event*/) override { held_ = false; }

  PELLMAR_FIELDS(Interactable, PressedScale)

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  bool held_ = false;
  float squash_ = 0;
};

class Button : public Control {
  PELLMAR_CLASS(Button, Control)

 public:
  static constexpr std::string_view MainField = "OnClick";

  Operation OnClick;
  Event<> Clicked;

  /// As a tap does; nothing while the button is not interactable.
  virtual void Click();

  void OnPointerClick(const PointerEvent& /*event*/) override { Click(); }
  void OnSubmit() override;

  PELLMAR_FIELDS(OnClick)
};

/// A button that flips a flag before it reports its click.
class Toggle : public Button {
  PELLMAR_CLASS(Toggle, Button)

 public:
  /// Active while the toggle is on, and while it is off.
  Ref<Node> OnMark;
  Ref<Node> OffMark;
  Event<bool> Changed;

  bool IsOn() const { return On; }
  void SetOn(bool on, bool notify = true);
  void Click() override;

 protected:
  void OnEnable() override { ShowState(); }

 private:
  void ShowState() const;

  bool On = false;

  PELLMAR_FIELDS(On, OnMark, OffMark)
};

/// A value between two bounds, shown from left to right. Without `Interactable` it is a progress bar.
class Slider : public Control {
  PELLMAR_CLASS(Slider, Control)

 public:
  Slider() { PressedScale = 1; }

  float Min = 0;
  float Max = 1;
  bool WholeNumbers = false;
  /// Both optional. The handle is anchored at the value's place in its parent, counted from the right when the fill
  /// grows from there.
  Ref<Image> Fill;
  Ref<Node> Handle;
  Event<float> Changed;

  float GetValue() const { return Value; }
  /// Clamped to the bounds.
  void SetValue(float value);

  bool Handles(PointerAction action) const override;
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void OnMove(int direction) override;
  void OnFieldsChanged() override { ShowValue(); }

 protected:
  void OnEnable() override { ShowValue(); }

 private:
  void ShowValue() const;
  bool FromRight() const;

  float Value = 0;

  PELLMAR_FIELDS(Min, Max, WholeNumbers, Value, Fill, Handle)
};

}  // namespace Pellmar::Engine
