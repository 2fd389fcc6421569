/*
 * Keeps a power-up button in step with the inventory and starts its uses. `PowerUpsController`
 * answers for stock, locks and unlimited windows; the button asks anew and caches only whether a
 * window is open. `TryUsePowerUp` sets `Busy`, which holds the overlay still until `Reactivate`
 * clears it, so an effect has to end there. For in-level types, the button is hidden at load,
 * shown at the start of play and hidden again after a win.
 */
#include "gameplay/powerups/power_up.h"

#include "audio/audio_manager.h"
#include "core/coroutine_manager.h"
#include "engine/animation/animator.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "localization/tessiv_text.h"
#include "tutorial/ftue_view.h"

namespace Pellmar::Gameplay {
namespace {

constexpr float HideAfterWinDelay = 1.5F;

PowerUpsController& PowerUps() {
  return *PowerUpsController::Instance();
}

}  // namespace

PELLMAR_REGISTER(PowerUp)

FTUEType TutorialOf(PowerUpType type) {
  // Matched by the enumerator's name, so a type and its tutorial must be spelled alike; with no
  // match the answer is `None`.
  return ParseEnum<FTUEType>(EnumName(type)).value_or(FTUEType::None);
}

void PowerUp::OnCreate() {
  LevelController::OnLevelBeginLoad.Subscribe(this, &Self::OnLevelBeginLoad);
  GameplayController::GampeplayStart.Subscribe(this, &Self::GameplayStart);
  LevelController::OnLevelComplete.Subscribe(this, &Self::LevelCompleted);
}

void PowerUp::OnEnable() {
  Listen(PowerUpsController::OnPowerUpUsesSet, &Self::OnUsesSet);
  SetNumberOfUses(NumberOfUses());
}

void PowerUp::OnUpdate() {
  if (!InfiniteCache) return;
  TimeSpan time_left;
  // When the window ends, this refreshes `InfiniteCache`, and the polling stops until another
  // window opens.
  if (!TextTimer || !PowerUps().Infinite(Type(), time_left)) return SetNumberOfUses(NumberOfUses());
  TextTimer->SetActive(true);
  TextTimer->SetTimeLeft(time_left);
}

int PowerUp::NumberOfUses() const {
  return PowerUps().NumberOfUses(Type());
}

bool PowerUp::Locked() const {
  return PowerUps().Locked(Type());
}

bool PowerUp::Infinite() const {
  return PowerUps().Infinite(Type());
}

bool PowerUp::TryUsePowerUp() {
  if (!CanUse()) return false;
  if (!InStock()) return true;
  Busy = true;
  // The flag is worked out before `UseCount` grows, so it is true only for the first use in the
  // level that unlocks this type.
  PowerUps().TryUsePowerUp(*this, UseCount == 0 && PowerUps().IsUnlockLevel(Type()));
  SetOverlay(OverlayType::Disabled);
  ++UseCount;
  return true;
}

void PowerUp::Reactivate() {
  Busy = false;
  UpdateOverlay();
}

void PowerUp::UpdateOverlay() {
  // Done before the busy test, so that the timer text follows a window that opens during a use.
  InfiniteCache = Infinite();
  if (Busy) return;
  SetOverlay(ChooseOverlay());
  if (current_state_ == OverlayType::Locked) ShowUnlockLevel();
}

PowerUp::OverlayType PowerUp::ChooseOverlay() const {
  // An unlimited window shows only on a button that can be used; one that cannot shows what its own stock allows.
  const bool empty = NumberOfUses() <= 0;
  // With 0 in stock, an open window gives `Infinite` on a usable button; an unlocked tray power-up
  // outside play gives `Ad`, or `Disabled` with 2 in stock.
  if (CanUse()) {
    if (InfiniteCache) return OverlayType::Infinite;
    return empty ? OverlayType::Ad : OverlayType::Enabled;
  }
  if (Locked()) return OverlayType::Locked;
  return empty ? OverlayType::Ad : OverlayType::Disabled;
}

void PowerUp::ShowUnlockLevel() const {
  if (!UnlockText) return;
  const int level = PowerUps().UnlockLevel(Type());
  if (const auto localized = UnlockText->Get<TessivAlphaNumericText>()) {
    localized->SetTextByKeyInt("LEVEL_X", level);
  } else {
    UnlockText->SetNumber(level);
  }
}

void PowerUp::SetOverlay(OverlayType overlay_type) {
  for (int index = 0; index < std::ssize(Overlays); ++index) {
    Overlays[index]->SetActive(index == static_cast<int>(overlay_type));
  }
  current_state_ = overlay_type;
}

void PowerUp::OnUsesSet(PowerUpType type, int uses) {
  if (type == Type()) SetNumberOfUses(uses);
}

void PowerUp::SetNumberOfUses(int uses) {
  Log(fmt::format("{} inventory: {}", Type(), uses));
  UpdateOverlay();
  Text->SetText(Infinite() ? "∞" : std::to_string(NumberOfUses()));
  if (TextDisabled) TextDisabled->SetNumber(NumberOfUses());
}

void PowerUp::SetActive(bool state, bool instant) {
  const Ref<Animator> animator = Get<Animator>();
  if (!animator) return;
  if (state) SetActive(true);
  // Set before `Show`, so that the animator already has it when the change of state starts.
  animator->SetBool("Instant", instant);
  animator->SetBool("Show", state);
}

void PowerUp::OnLevelBeginLoad() {
  // A level loaded within 1.5 seconds of a win would otherwise have its button hidden by the old
  // delayed call.
  hide_after_win_.Stop();
  SetActive(false, true);
  // The last effect may have ended unheard, while the page was hidden.
  Reactivate();
}

void PowerUp::GameplayStart() {
  if (GameplayPowerUp()) SetActive(true, false);
  UseCount = 0;
}

void PowerUp::LevelCompleted() {
  if (!GameplayPowerUp()) return;
  hide_after_win_ = DelayedCallsManager::WaitForSeconds([this] { SetActive(false, false); }, HideAfterWinDelay, this);
}

void PowerUp::InitFTUE(const Ref<FTUE::FTUEView>& view) {
  // A null view leaves an earlier one in place.
  if (!view) return;
  ftue_view_ = view;
  Listen(view->OnUnlockSFX, &Self::Unlocked);
}

void PowerUp::Unlocked() {
  AudioManager::PlaySFX(AudioConsts::GAMEPLAY_POWERUP_UNLOCKED);
}

void PowerUp::Log(std::string_view message) const {
  Engine::Log::Info("<{}> {}", ClassName(), message);
}

}  // namespace Pellmar::Gameplay
