/*
 * Runs the golden pig's button on the menu and the button that opens its information. The floating
 * button keeps the number it shows apart from the controller's coins, and the difference between
 * the two is what flies in as particles. Refresh sets the button's look from the controller, while
 * Tick repeats once a second as long as the pig is golden, to move the countdown and notice its
 * end. A click opens the popup that fits the pig's state.
 */
#include "contests/pigs/golden_pig_buttons.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "contests/pigs/combo_pig_controller.h"
#include "contests/pigs/golden_pig_pop_ups.h"
#include "engine/time/wall_clock.h"
#include "gameplay/levels/level_packs_model.h"
#include "menus/home/menu_flow_controller.h"
#include "menus/overlay/main_menu_play_button.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar {
namespace {

constexpr int FirstShownLevel = 4;

ComboPigController& Pig() {
  return *ComboPigController::Instance();
}

}  // namespace

PELLMAR_REGISTER(GoldenPigFloatingButton)
PELLMAR_REGISTER(GoldenPigInformationButton)

void GoldenPigFloatingButton::OnCreate() {
  TabController::TabShowing.Subscribe(this, [this](TabType tab) {
    if (TabHelper::IsMainMenuTab(tab)) Refresh();
  });
  ShowCoins(Pig().GoldenPigCoins());
}

void GoldenPigFloatingButton::OnEnable() {
  Listen(TriggerController->OnParticlesEnter, &Self::OnParticleEnter);
  Listen(TriggerController->OnLastParticle, &Self::OnLastParticle);
  Listen(ComboPigController::OnGoldenPigOn, &Self::OnGoldenPigOn);
  // Giving the pig up empties it just as breaking it does, so the same handler serves both: it
  // refreshes the look and shows the controller's coins.
  Listen(ComboPigController::OnGoldenPigDismissed, &Self::OnGoldenPigOn);
  Listen(ComboPigController::OnTestGoldenPigCoins, &Self::EventParticles);
  Listen(MenuFlowController::OnShowFloatingButtonParticles, &Self::EventParticles);
  // It may have been emptied while the button was away.
  ShowCoins(std::min(shown_coins_, Pig().GoldenPigCoins()));
  Refresh();
}

void GoldenPigFloatingButton::Tick() {
  tick_.Cancel();
  if (!GoldenPigOnCache) return;
  const TimeSpan left = Pig().TimeUntilGoldenPigExpiration();
  Timer->SetTimeLeft(left);
  // Asks the controller again whether the pig is golden; once the time is up this clears
  // GoldenPigOnCache, and the line below sets no further alarm.
  Refresh();
  // Takes the place of the immediate alarm that Refresh sets when it finds tick_ empty, as it is
  // after the Cancel above.
  if (GoldenPigOnCache) tick_.Set(WallClock::NextSecondOf(left), [this] { Tick(); });
}

void GoldenPigFloatingButton::Refresh() {
  if (Gameplay::LevelPacksModel::Instance()->GetCurrentLevelNumber() < FirstShownLevel) return Hide(true);
  Show(true);
  SetGolden(Pig().GoldenPigOn());
  SetCanClaim(Pig().CanBreakGoldenPig());
  // The button appears from level 4 on, but stays locked until the configured starting level.
  FloatingButtonAnimator->SetBool("Locked", !Pig().GoldenPigUnlocked());
  UnlockLevelTextMesh->SetTextByKey("LEVEL_X", Pig().StartLevel());
  SetAnimatorFlag("Disabled", false);
  // A pig that has just turned golden starts its countdown on the next frame.
  if (GoldenPigOnCache && !tick_.IsSet()) tick_.Set(WallClock::UtcNow(), [this] { Tick(); });
}

void GoldenPigFloatingButton::SetGolden(bool golden) {
  GoldenPigOnCache = golden;
  FloatingButtonAnimator->SetBool("Golden", golden);
}

void GoldenPigFloatingButton::OnButtonClick() {
  // While the pig is locked, a click leads into the next level instead of a popup.
  if (!Pig().GoldenPigUnlocked()) return Pellmar::UI::MainMenuPlayButton::TryShowLevelBeginPopUp();
  Base::OnButtonClick();
  if (Pig().GoldenPigOn()) {
    // This popup has no OnEnable of its own that calls Initialize, as the other two do, so its
    // timer is started here.
    PopUpsManager::ShowPopUp<GoldenPigActivePopUp>()->Initialize();
  } else if (Pig().CanBreakGoldenPig()) {
    PopUpsManager::ShowPopUp<GoldenPigFullPopUp>();
  } else {
    PopUpsManager::ShowPopUp<GoldenPigInProgressPopUp>();
  }
}

void GoldenPigFloatingButton::EventParticles() {
  // Two routines running at once would both send the same coins flying.
  fly_in_.Stop();
  fly_in_ = StartRoutine(FlyCoinsIn());
}

Routine GoldenPigFloatingButton::FlyCoinsIn() {
  if (!Pig().GoldenPigUnlocked() || Pig().GoldenPigOn()) co_return;
  // The wait is skipped when there is nothing to fly in, so that the button is refreshed at once.
  if (Pig().GoldenPigCoins() > shown_coins_) co_await Until(MenuFlowController::CanShowParticles);
  // Worked out after the wait, in which the pig may have been broken or given up.
  const int amount = Pig().GoldenPigCoins() - shown_coins_;
  if (amount <= 0) {
    Refresh();
    co_return;
  }
  AudioManager::PlaySFX(AudioConsts::UI_EVENT_OBJECT_FLYING);
  // Rounds up, so that a small gain still sends a particle: with 10 coins for each, 25 coins make
  // (25 + 9) / 10 = 3 particles.
  ParticlesController->PlayOneShot((amount + Multiplier - 1) / Multiplier);
  AmmountFeedbackEffect->StartEffect();
  AmmountFeedbackEffect->Init(static_cast<float>(amount), 1);
}

void GoldenPigFloatingButton::OnParticleEnter(int num_particles, const Ref<Node>& /*particles*/) {
  HapticsController::PlayVibration(HapticPreset::LightImpact);
  AudioManager::PlaySFX(AudioConsts::UI_EVENT_OBJECT_COUNT);
  // May run past the real amount for a moment: 3 particles add 30 for a gain of 25. OnLastParticle
  // then puts the controller's number in place.
  ShowCoins(shown_coins_ + num_particles * Multiplier);
  FloatingButtonAnimator->SetTrigger("Added");
}

void GoldenPigFloatingButton::OnLastParticle() {
  FloatingButtonAnimator->SetTrigger("Added");
  OnGoldenPigOn();
}

void GoldenPigFloatingButton::OnGoldenPigOn() {
  Refresh();
  ShowCoins(Pig().GoldenPigCoins());
}

void GoldenPigFloatingButton::ShowCoins(int coins) {
  shown_coins_ = coins;
  GoldenPigCoins->SetNumber(coins);
}

void GoldenPigFloatingButton::TestAdd(int coins) {
  Pig().AddGoldenPigCoins(coins);
  EventParticles();
}

void GoldenPigInformationButton::OnButtonClick() {
  Base::OnButtonClick();
  PopUpsManager::ShowPopUp(PopUpType::GoldenPigInfo);
}

}  // namespace Pellmar
