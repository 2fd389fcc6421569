#pragma once

#include "effects/feedback_effects.h"
#include "effects/particle_receivers.h"
#include "effects/particles_controller.h"
#include "ui/tabs/menu_bottom_bar_button.h"

namespace Pellmar::BoxTower {

/// Announces the tower while it is still locked, and leads to the next level.
class BoxTowerFloatingButton : public CorvaneButton {
  PELLMAR_CLASS(BoxTowerFloatingButton, CorvaneButton)

 public:
  void Refresh();
  void OnButtonClick() override;

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }

  Ref<CvMultipleAlphaNumericTextTessiv> UnlockLevelTextMesh;

  PELLMAR_FIELDS(UnlockLevelTextMesh)
};

/// The boards in stock against those that the next support needs. New ones fly in and are counted up; the text is its
/// only record of how many it has shown.
class CraftSupportFloatingButton : public CorvaneButton {
  PELLMAR_CLASS(CraftSupportFloatingButton, CorvaneButton)

 public:
  void Refresh() const;
  void SetCanClaim(bool can_claim) const { FloatingButtonAnimator->SetBool("CanClaim", can_claim); }
  int CurrentCollectedCounter() const;
  void EventParticles() { StartRoutine(EventParticlesCR()); }
  void AddToCounter(int count) const { ShowBoards(CurrentCollectedCounter() + count); }
  virtual void AddToEvent() { FloatingButtonAnimator->SetTrigger("Added"); }
  void OnButtonClick() override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void ShowOrHide();
  void ShowBoards(int boards) const;
  Routine EventParticlesCR();
  void OnParticleEnter(int num_particles);
  void OnLastParticle();

  Ref<Text> BoardsProgress;
  Ref<Engine::Animator> FloatingButtonAnimator;
  Ref<ParticlesTriggerController> TriggerController;
  Ref<VFX::ParticlesController> ParticlesController;
  Ref<VFX::AmmountFeedbackEffect> AmmountFeedbackEffect;

  PELLMAR_FIELDS(BoardsProgress, FloatingButtonAnimator, TriggerController, ParticlesController, AmmountFeedbackEffect)
};

/// The player's place in the week's contest; it opens the ranking.
class BoxTowerContestButton : public CorvaneButton {
  PELLMAR_CLASS(BoxTowerContestButton, CorvaneButton)

 public:
  static inline Event<> OnContestButtonPressed;

  void Initialize(const std::string& contest_id);
  /// From 1; less for a player who has none.
  int Rank() const;
  void CheckRankChanged() { CurrentRank = Rank(); }
  void TryShowContestPopUP() const;
  void OnButtonClick() override;

 private:
  void OnEnable() override;
  void OnParticllesHit() const;

  Ref<TessivTmpUiText> RankText;
  /// May be left out.
  Ref<VFX::ParticlesColliderController> ParticlesColliderController;

  std::string ContestID;
  int CurrentRank = -1;

  PELLMAR_FIELDS(RankText, ParticlesColliderController)
};

/// The boxes of a won level fly into it, and it opens its page by itself when something waits there.
class BoxTowerTabButton : public MenuBottomBarTabButton {
  PELLMAR_CLASS(BoxTowerTabButton, MenuBottomBarTabButton)

 public:
  void EventParticles();
  void AddToEvent() const { BoxTowerAnimator->SetTrigger("Added"); }

 private:
  void OnEnable() override;
  Routine EventParticlesCR();
  void OnParticleEnter() const;
  void OnLastParticle();

  Ref<ParticlesTriggerController> TriggerController;
  Ref<VFX::ParticlesController> ParticlesController;
  Ref<VFX::AmmountFeedbackEffect> AmmountFeedbackEffect;
  Ref<Engine::Animator> BoxTowerAnimator;

  PELLMAR_FIELDS(TriggerController, ParticlesController, AmmountFeedbackEffect, BoxTowerAnimator)
};

}  // namespace Pellmar::BoxTower
