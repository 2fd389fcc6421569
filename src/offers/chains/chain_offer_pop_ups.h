#pragma once

#include "effects/particle_receivers.h"
#include "engine/time/alarm.h"
#include "offers/chains/chain_offer_view.h"
#include "offers/offer_floating_button.h"
#include "ui/popups/pop_up.h"
#include "ui/widgets/cv_progress_bar.h"
#include "ui/widgets/cv_timer.h"

namespace Pellmar::ChainOffers {

/// The next cards of a chain. When one is taken the rest move up, and its view comes back as the last.
class ChainOfferPopUp : public PopUp {
  PELLMAR_CLASS(ChainOfferPopUp, PopUp)

 public:
  /// Empty when the chain is not active or has no popup.
  static Ref<ChainOfferPopUp> TryShow(const std::string& name);

  using PopUp::Initialize;
  virtual void Initialize(const std::string& name);
  void InitializeOffers(bool instant);
  /// These block the cards, and let touches through again.
  void AnimationStart() { CanvasGroup->TakesInput = false; }
  void AnimationEnded() { CanvasGroup->TakesInput = true; }
  void AppearSound() override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  virtual void OfferClaimed(const std::string& name);
  /// As the card of this slot sets off.
  virtual void PlayMoveSound(int slot) const = 0;

  std::string Name;

 private:
  Routine ShiftCards();
  void ShowCard(const std::vector<OfferData>& row, int slot, bool instant) const;
  /// Where the card of the slot stands, on the side that a mirror has laid the row out from.
  Vec2 SlotPlace(int slot) const;

  std::vector<Ref<ChainOfferView>> ChainOfferViews;
  Ref<CvTimer> Timer;
  Ref<Engine::CanvasGroup> CanvasGroup;
  /// Seconds before the cards move, between two of them, and for each.
  float OfferStart = 0.5F;
  float OfferInterval = 0.5F;
  float OfferTweenTime = 0.5F;
  Curve OfferEase;
  /// How far below its slot a new card starts.
  float LastPositionOffset = 50;
  /// As they stand in a row read from the left.
  std::vector<Vec2> Positions;

  PELLMAR_FIELDS(ChainOfferViews, Timer, CanvasGroup, OfferStart, OfferInterval, OfferTweenTime, OfferEase,
                 LastPositionOffset)
  PELLMAR_OPERATIONS(AnimationStart, AnimationEnded)
};

class MemoryLanePopUp : public ChainOfferPopUp {
  PELLMAR_CLASS(MemoryLanePopUp, ChainOfferPopUp)

 private:
  void PlayMoveSound(int slot) const override;
};

/// Its animator has the triggers "Add" and "Complete", whose animations call the two operations.
class MusicNoteProgressBar : public CvProgressBar {
  PELLMAR_CLASS(MusicNoteProgressBar, CvProgressBar)

 public:
  Event<> OnMusicNoteAnimated;
  Event<> OnTargetCompleted;

  void PlayAddAnimation() const { Get<Animator>()->SetTrigger("Add"); }
  void PlayCompleteAnimation() const { Get<Animator>()->SetTrigger("Complete"); }
  void MusicNoteAnimated() const { OnMusicNoteAnimated(); }
  void MusicNoteTargetCompleted() const { OnTargetCompleted(); }

 private:
  void OnBarComplete(const Action& on_complete) override;

  PELLMAR_OPERATIONS(MusicNoteAnimated, MusicNoteTargetCompleted)
};

/// Each card also sends notes to a bar, which pays a gift when it is full.
class MusicLessonsPopUp : public ChainOfferPopUp {
  PELLMAR_CLASS(MusicLessonsPopUp, ChainOfferPopUp)

 public:
  /// The bar of this chain is full.
  static inline Event<std::string> OnCurrencyRewardClaimed;

  using ChainOfferPopUp::Initialize;
  void Initialize(const std::string& name) override;
  void RefreshCurrencyRewardProgress(bool animate);
  void UpdateCurrencyRewardProgress();

 private:
  void OnEnable() override;
  void OfferClaimed(const std::string& name) override;
  void PlayMoveSound(int slot) const override;
  void ShootCurrencyParticle() const;
  void LastCurrencyHit();
  void CurrencyOnBarAnimated();
  void CurrencyTargetCompleted() const { OnCurrencyRewardClaimed(Name); }

  Ref<Node> CurrencyContainerGO;
  Ref<ChainOffers::MusicNoteProgressBar> MusicNoteProgressBar;
  Ref<VFX::ParticlesTriggerController> ParticlesTriggerController;
  Ref<VFX::ParticlesController> ParticlesController;
  /// Refreshes the bar if the notes never arrive.
  RoutineHandle CurrencyRewardProgressCR;

  PELLMAR_FIELDS(CurrencyContainerGO, MusicNoteProgressBar, ParticlesTriggerController, ParticlesController)
};

class ChainOfferFloatingButton : public Offers::OfferFloatingButton {
  PELLMAR_CLASS(ChainOfferFloatingButton, Offers::OfferFloatingButton)

 public:
  void OnButtonClick() override;

 private:
  bool HasOffer() const override;
  void ShownOrHidden(bool shown) override;
  /// Writes the time left each second while the button shows, and hides it once the chain has ended.
  void Tick();

  std::string Name;
  /// The next second of the countdown, or the start of a window that is still to come.
  WallClock::Alarm tick_;

  PELLMAR_FIELDS(Name)
};

}  // namespace Pellmar::ChainOffers
