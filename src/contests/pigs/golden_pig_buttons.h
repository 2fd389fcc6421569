#pragma once

#include "effects/feedback_effects.h"
#include "effects/particle_receivers.h"
#include "effects/particles_controller.h"
#include "engine/time/alarm.h"
#include "ui/buttons/corvane_button.h"

namespace Pellmar {

/// The golden pig on the menu. The coins that it has gained since it was last seen fly in once the menu is free.
class GoldenPigFloatingButton : public CorvaneButton {
  PELLMAR_CLASS(GoldenPigFloatingButton, CorvaneButton)

 public:
  void Refresh();
  void SetGolden(bool golden);
  void SetCanClaim(bool can_claim) { FloatingButtonAnimator->SetBool("CanClaim", can_claim); }
  void EventParticles();
  /// The number that it shows.
  int CurrentCollectedCounter() const { return shown_coins_; }
  void OnButtonClick() override;

  void TestAddCoin() { TestAdd(1); }
  void TestAddCoins10() { TestAdd(10); }
  void TestAddCoins100() { TestAdd(100); }
  void TestAddCoins500() { TestAdd(500); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { tick_.Cancel(); }
  /// While the pig is golden: its countdown and look, again at the next second.
  void Tick();

  Routine FlyCoinsIn();
  void OnParticleEnter(int num_particles, const Ref<Node>& particles);
  void OnLastParticle();
  void OnGoldenPigOn();
  void ShowCoins(int coins);
  void TestAdd(int coins);

  Ref<Text> GoldenPigCoins;
  Ref<TessivTmpUiText> Timer;
  Ref<CvMultipleAlphaNumericTextTessiv> UnlockLevelTextMesh;
  Ref<Engine::Animator> FloatingButtonAnimator;
  Ref<ParticlesTriggerController> TriggerController;
  Ref<VFX::ParticlesController> ParticlesController;
  Ref<VFX::AmmountFeedbackEffect> AmmountFeedbackEffect;
  /// The coins for one particle.
  int Multiplier = 10;
  bool GoldenPigOnCache = false;
  WallClock::Alarm tick_;
  int shown_coins_ = 0;
  RoutineHandle fly_in_;

  PELLMAR_FIELDS(GoldenPigCoins, Timer, UnlockLevelTextMesh, FloatingButtonAnimator, TriggerController,
                 ParticlesController, AmmountFeedbackEffect, Multiplier)
  PELLMAR_OPERATIONS(SetGolden, SetCanClaim, TestAddCoin, TestAddCoins10, TestAddCoins100, TestAddCoins500)
};

class GoldenPigInformationButton : public CorvaneButton {
  PELLMAR_CLASS(GoldenPigInformationButton, CorvaneButton)

 public:
  void OnButtonClick() override;
};

}  // namespace Pellmar
