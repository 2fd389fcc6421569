/*
 * Plays the chosen reveal and works out where the remove-items icon stands, both on the overlay
 * and projected onto the floor. Play must come before a position is asked for, since IconPosition
 * depends on the stored animation.
 */
#include "gameplay/powerups/boosters/booster_reveal_pop_up.h"

#include "audio/audio_manager.h"
#include "core/extensions/vector_extensions.h"
#include "effects/effects_controller.h"
#include "gameplay/board/play_area.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar {
namespace {

/// Where the template leaves the remove-items icon, from the middle of the screen.
constexpr Vec3 IconAlone{0, -200, 0};
// Beside a second icon, this one stands 200 further left than when it is alone.
constexpr Vec3 IconOfTwo{-200, -200, 0};
constexpr float StrikeHeight = 20;

}  // namespace

PELLMAR_REGISTER(BoosterRevealPopUp)

Ref<BoosterRevealPopUp> BoosterRevealPopUp::Show(BoosterRevealAnimation animation) {
  const auto popup = PopUpsManager::ShowPopUp(PopUpType::BoosterReveal).As<BoosterRevealPopUp>();
  if (popup) popup->Play(animation);
  return popup;
}

void BoosterRevealPopUp::Play(BoosterRevealAnimation animation) {
  RevealAnimation = animation;
  AudioManager::PlaySFX(AudioConsts::GAMEPLAY_BOOSTER_START_ANIMATION);
  PopUpAnimator->SetTrigger(EnumName(animation));
}

void BoosterRevealPopUp::RemoveItemAnimationStarted() {
  AudioManager::PlaySFX(AudioConsts::GAMEPLAY_BOOSTER_START_ANIMATION);
}

Vec3 BoosterRevealPopUp::IconPosition() const {
  const Ref<Node> screen = EffectsController::Instance()->EffectParent(EffectPlacing::World_Overlay);
  if (RevealAnimation == BoosterRevealAnimation::RemoveItem) return screen->LocalToWorld(IconAlone);
  return screen->LocalToWorld(RevealAnimation == BoosterRevealAnimation::Both ? IconOfTwo : Vec3(0));
}

Vec3 BoosterRevealPopUp::GetRemoveItemsPosition() const {
  const Camera& camera = *Camera::Main();
  const Vec3 eye = camera.GetNode().Position();
  const Vec3 sight = IconPosition() - eye;
  const float floor_height = BoundReferencesController::Instance()->Floor()->Position().y;
  // Follows the line from the eye through the icon until it meets the floor. With the eye at
  // height 10, the floor at 0 and sight.y at -2, the factor is -10 / -2 = 5, and 10 + 5 * -2 = 0.
  // The icon must not be level with the eye, or this divides by zero.
  const Vec3 on_floor = eye + sight * ((floor_height - eye.y) / sight.y);
  return on_floor + VectorExtensions::PerspectiveAxisTransformation(camera, on_floor, StrikeHeight);
}

}  // namespace Pellmar
