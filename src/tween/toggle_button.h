#pragma once

#include <vector>

#include "engine/canvas/controls.h"
#include "tween/base_tween.h"

namespace CorvaneFramework::Core::Utils {

/// An on/off switch whose two images cross-fade while its knob slides. It reacts once `Init` has been called.
class ToggleButton : public Component {
  PELLMAR_CLASS(ToggleButton, Component)

 public:
  /// Raised by every `SetToggleState`, changed or not.
  Event<bool> ToggleButtonStateChangeEvent;

  void Init(bool is_on);
  void ButtonClick() { SetToggleState(!isToggleOn, false); }
  void SetToggleState(bool is_on, bool is_immediate);
  void SetInteractable(bool interactable) { button->Interactable = interactable; }
  bool IsOn() const { return isToggleOn; }

 protected:
  void OnDestroy() override { AbortTweens(); }

 private:
  void AbortTweens();

  Ref<Button> button;
  Ref<Image> onImage;
  Ref<Image> offImage;
  Ref<Node> knobRt;
  float knobMoveWidth = 100;
  bool isToggleOn = false;
  std::vector<std::shared_ptr<Glidra::BaseTween>> tweens_;

  PELLMAR_FIELDS(button, onImage, offImage, knobRt, knobMoveWidth)
};

}  // namespace CorvaneFramework::Core::Utils
