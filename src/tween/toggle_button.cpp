/*
 * Switches between on and off by setting two image alphas and a knob position, either at once or
 * through three tweens. Each call aborts the tweens still held before it writes values or starts
 * new ones.
 */
#include "tween/toggle_button.h"

#include "core/extensions/color_extensions.h"
#include "tween/glidra.h"

namespace CorvaneFramework::Core::Utils {

PELLMAR_REGISTER(ToggleButton)

void ToggleButton::Init(bool is_on) {
  SetToggleState(is_on, true);
  button->Clicked.Subscribe(this, &ToggleButton::ButtonClick);
}

void ToggleButton::SetToggleState(bool is_on, bool is_immediate) {
  isToggleOn = is_on;
  ToggleButtonStateChangeEvent.Raise(is_on);
  AbortTweens();

  const float on_alpha = is_on ? 1 : 0;
  // With the default width of 100, the knob rests at x = 50 when on and -50 when off.
  const Vec2 knob_position{(on_alpha - 0.5F) * knobMoveWidth, 0};
  if (is_immediate) {
    onImage->Color = ColorExtension::SetColorAlpha(onImage->Color, on_alpha);
    offImage->Color = ColorExtension::SetColorAlpha(offImage->Color, 1 - on_alpha);
    knobRt->Box().SetAnchoredPosition(knob_position);
    return;
  }
  using Glidra::Extensions::ImageExtension;
  using Glidra::Extensions::RectTransformExtension;
  const Glidra::Timing timing{Glidra::GlidraUtils::ShortAnimTime, Glidra::EaseType::EaseInOut};
  tweens_ = {ImageExtension::GlidColorAlpha(onImage, on_alpha, timing),
             ImageExtension::GlidColorAlpha(offImage, 1 - on_alpha, timing),
             RectTransformExtension::GlidRtMove(knobRt, knob_position, timing)};
}

void ToggleButton::AbortTweens() {
  // Tweens that have already completed ignore the abort.
  for (const auto& tween : std::exchange(tweens_, {})) tween->AbortTween();
}

}  // namespace CorvaneFramework::Core::Utils
