/*
 * Keeps the tick of a booster chosen before the level in step with its save, and carries out the
 * effects of extra time and of removing items. A click goes through ToggleClicked, which saves and
 * shows the tick; the reveal later calls TryUseBooster, and the effects start from UsePowerUp.
 * Extra time is added on the spot, while removing items waits until none is being added and
 * reports back through its controller's OnFinished.
 */
#include "gameplay/powerups/boosters/booster.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "characters/chapters/chapter_controller.h"
#include "core/coroutine_manager.h"
#include "engine/canvas/controls.h"
#include "gameplay/powerups/boosters/booster_reveal_pop_up.h"
#include "gameplay/powerups/effects/booster_controllers.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "save/player_save.h"

namespace Pellmar::Gameplay {

PELLMAR_REGISTER(Booster)
PELLMAR_REGISTER(PowerUpExtraTime)
PELLMAR_REGISTER(PowerUpRemoveItems)

void Booster::OnEnable() {
  Base::OnEnable();
  Listen(BoosterToggle->Changed, &Self::ToggleClicked);
  // A tick left behind in another popup would be spent without the player seeing it.
  for (const Ref<Booster>& booster : Scenes::FindAll<Booster>(Search::All)) {
    // The search takes in this booster too, so it also starts unticked; boosters of another type
    // keep their ticks.
    if (booster->Type() == Type()) booster->Untick();
  }
}

void Booster::Untick() const {
  BoosterToggle->SetOn(false, false);
  TickBase->SetActive(false);
}

bool Booster::IsSelected() const {
  // An unlimited window selects the booster without a tick, so Untick does not deselect it while
  // the window lasts.
  return BoosterToggle->IsOn() || (Infinite() && !Locked());
}

Ref<Node> Booster::ToggleObject() const {
  return &BoosterToggle->GetNode();
}

void Booster::UpdateOverlay() {
  Base::UpdateOverlay();
  BoosterToggle->Interactable = !Locked() && InStock();
}

void Booster::ToggleClicked(bool state) {
  SetBoosterSave(state);
  TickBase->SetActive(state);
  AudioManager::PlaySFX(AudioConsts::SELECT_BOOSTER);
  HapticsController::PlayVibration(HapticPreset::LightImpact);
  OnBoosterToggled.Raise(Type(), state);
}

// True tells that the booster was selected, not what TryUsePowerUp made of it.
bool Booster::TryUseBooster() {
  if (!IsSelected()) return false;
  TryUsePowerUp();
  Untick();
  return true;
}

void PowerUpExtraTime::ActivateExtraTimeBooster() {
  OnExtraTimeUsed.Raise();
  PowerUpExtraTimeController::AddExtraTime(ExtraTime);
  OnExtraTimeAdded.Raise();
  Reactivate();
}

bool PowerUpExtraTime::IsPrologueShowing() {
  return !ChapterController::Instance()->IsShowing();
}

bool PowerUpExtraTime::BoosterSave() const {
  return PlayerSave::Instance()->ExtraTimeBooster();
}

void PowerUpExtraTime::SetBoosterSave(bool state) {
  PlayerSave::Instance()->SetExtraTimeBooster(state);
}

void PowerUpExtraTime::AddWindow(float minutes) const {
  PowerUpsController::Instance()->SetPowerUpInfinite(Type(), minutes);
}

void PowerUpRemoveItems::UsePowerUp() {
  const Ref<BoosterRevealPopUp> reveal = Scenes::Find<BoosterRevealPopUp>(Search::All);
  // Without a reveal popup to ask, the strike is centred on the world origin.
  ActivateRemoveItemBooster(reveal ? reveal->GetRemoveItemsPosition() : Vec3(0));
}

void PowerUpRemoveItems::ActivateRemoveItemBooster(Vec3 center) {
  const Ref<PowerUpRemoveItemsController> controller = PowerUpRemoveItemsController::Instance();
  // Subscribed before the wait, so the finish cannot be missed; Once keeps a later strike from
  // reactivating through this subscription again.
  controller->OnFinished.Once(this, [this] { Reactivate(); });
  // The centre is copied now, but the delay and the item count are members, read through this when
  // the wait is over.
  DelayedCallsManager::WaitUntil(
      IsExtraTimePowerUpUnused, [=, this] { controller->RemoveExtraItems(InitialDelay, ItemsToDeleteCount, center); },
      this);
}

void PowerUpRemoveItems::EnableRemoveItemPopUp() {
  const auto reveal = BoosterRevealPopUp::Show(BoosterRevealPopUp::BoosterRevealAnimation::RemoveItem);
  // The strike starts directly, without TryUseBooster, so no tick is needed or cleared.
  if (reveal) reveal->OnRemoveItemComplete.Once(this, [this](Vec3 position) { ActivateRemoveItemBooster(position); });
}

bool PowerUpRemoveItems::IsExtraTimePowerUpUnused() {
  return !PowerUpsController::Instance()->IsAddingExtraTime;
}

bool PowerUpRemoveItems::BoosterSave() const {
  return PlayerSave::Instance()->RemoveItemsBooster();
}

void PowerUpRemoveItems::SetBoosterSave(bool state) {
  PlayerSave::Instance()->SetRemoveItemsBooster(state);
}

}  // namespace Pellmar::Gameplay
