/*
 * Runs the row of power-up buttons: what a tap does, how the row fits the device, how it dims, and
 * how a theme's bar replaces the last one. LoadTheme sets the View that the controller's Overlay
 * passes its call to.
 */
#include "gameplay/powerups/views/power_ups_bar.h"

#include "core/device_detector.h"
#include "engine/tween/tween.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/powerups/power_up.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar {
namespace {

constexpr float OverlayFadeSeconds = 0.5F;

}  // namespace

PELLMAR_REGISTER(PowerUpButton)
PELLMAR_REGISTER(PowerUpsBar)
PELLMAR_REGISTER(PowerUpsBarController)

void PowerUpButton::OnButtonClick() {
  const Ref<Gameplay::PowerUp> power_up = Get<Gameplay::PowerUp>();
  // The bar lingers for a moment after a win or a failure.
  if (!power_up || Gameplay::LevelController::Instance()->HasEnded()) return;
  if (!power_up->InStock()) {
    PopUpsManager::ShowPopUp(PopUpUtils::ToPopUpType(EnumName(power_up->Type())));
  } else if (power_up->TryUsePowerUp()) {
    // The base click follows only a use that went through, not a refused one or one that opened
    // the shop.
    Base::OnButtonClick();
  }
}

void PowerUpsBar::OnCreate() {
  if (DeviceDetector::GetDeviceType() != DeviceType::Phone) {
    // The row must stop handing out widths before the buttons get their fixed one. Their height is
    // kept.
    buttonsGroup->ControlWidth = buttonsGroup->ExpandWidth = false;
    for (const Ref<Node>& button : buttonsGroup->GetNode().Children()) {
      button->Box().SetSize({itemWidth, button->Box().Size().y});
    }
  }
  UiBox& row = buttonsGroup->Box();
  // Adds half of the safe area's Y to the height: 60 adds 30.
  row.SetSizeDelta(row.SizeDelta() + Vec2(0, Screen::SafeArea().Y / 2));
}

void PowerUpsBar::Overlay(bool is_overlay) const {
  for (const Ref<CanvasGroup>& group : Overlays) {
    // Ends a fade still under way, so that two quick calls do not pull the same group both ways.
    Tweens::Kill(group);
    Tweens::Fade(group, is_overlay ? 1 : 0, OverlayFadeSeconds);
  }
}

void PowerUpsBarController::LoadTheme(const Template<PowerUpsBar>& source) {
  if (View) View->GetNode().Destroy();
  View = source.Instantiate(&GetNode());
}

}  // namespace Pellmar
